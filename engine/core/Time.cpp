#include "engine/core/Time.h"

#include <algorithm>

namespace eng {
namespace {
Clock fallbackClock;
Clock* bound = &fallbackClock;
} // namespace

int Clock::BeginFrame() {
    if (frameCount > 0) {
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
    }
    ++frameCount;
    unscaledDeltaTime = FRAME_SECONDS;
    deltaTime = FRAME_SECONDS * timeScale;
    fixedAccumulator += deltaTime;
    // A tiny tolerance: 60 frames of 1/60 at scale 1 must be exactly 60 steps despite rounding.
    int steps = 0;
    while (fixedAccumulator >= FRAME_SECONDS * (1 - 1e-6) && steps < 8) {
        fixedAccumulator -= FRAME_SECONDS;
        fixedTime += FRAME_SECONDS;
        ++steps;
    }
    if (steps == 8) fixedAccumulator = 0; // a huge time scale: drop the rest rather than spiral
    fixedAccumulator = std::max(0.0, fixedAccumulator);
    return steps;
}

float Time::deltaTime() {
    return static_cast<float>(bound->deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(bound->unscaledDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(bound->timeScale);
}
void Time::SetTimeScale(float scale) {
    bound->timeScale = std::max(0.0f, scale);
}
float Time::time() {
    return static_cast<float>(bound->time);
}
float Time::unscaledTime() {
    return static_cast<float>(bound->unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(bound->unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(bound->fixedTime);
}
std::int64_t Time::frameCount() {
    return bound->frameCount;
}

void Time::Bind(Clock* clock) {
    bound = clock ? clock : &fallbackClock;
}
Clock* Time::Bound() {
    return bound;
}

} // namespace eng
