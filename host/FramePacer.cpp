#include "host/FramePacer.h"

#include <cmath>

namespace host {

int FramePacer::Advance(double realSeconds) {
    if (std::isfinite(realSeconds) && realSeconds > 0) accumulated += realSeconds;
    // A little slack, so that a display at exactly 60 Hz, whose frame times wobble around 1/60 s, does not
    // now and then run two steps in one frame and none in the next.
    constexpr double SLACK = STEP_SECONDS / 8;
    int steps = 0;
    while (accumulated + SLACK >= STEP_SECONDS && steps < MAX_CATCH_UP) {
        accumulated -= STEP_SECONDS;
        ++steps;
    }
    // Whatever is still owed after the catch-up is dropped: the game runs late rather than spiralling.
    // (A step taken within the slack leaves a small debt below 0, paid back by the next frames.)
    if (accumulated + SLACK >= STEP_SECONDS) accumulated = 0;
    return steps;
}

} // namespace host
