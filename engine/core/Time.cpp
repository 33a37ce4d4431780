/*
 * Steps a world's clock by one fixed-length frame at a time and answers questions about time from
 * it. Clock::BeginFrame moves the clock and says how many physics steps the frame holds; the Time
 * readers go through Of, which finds the Clock in the world's services, and most narrow its
 * doubles to float.
 */
#include "engine/core/Time.h"

#include "engine/core/Services.h"

#include <algorithm>

namespace eng {
int Clock::BeginFrame() {
    // The durations still hold the previous frame's values here, so time moves on by the frame
    // that just ended and the first frame starts at 0.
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
    // At scale 0.5 each frame adds 1/120 s, so every second frame holds a step.
    while (fixedAccumulator >= FRAME_SECONDS * (1 - 1e-6) && steps < 8) {
        fixedAccumulator -= FRAME_SECONDS;
        fixedTime += FRAME_SECONDS;
        ++steps;
    }
    if (steps == 8) fixedAccumulator = 0; // a huge time scale: drop the rest rather than spiral
    fixedAccumulator = std::max(0.0, fixedAccumulator);
    return steps;
}

const Clock Time::START{};

float Time::unscaledDeltaTime(const Services& services) {
    return static_cast<float>(Of(services).unscaledDeltaTime);
}
float Time::timeScale(const Services& services) {
    return static_cast<float>(Of(services).timeScale);
}
void Time::SetTimeScale(const Services& services, float scale) {
    if (Clock* clock = services.Find<Clock>()) clock->timeScale = std::max(0.0f, scale);
}
float Time::time(const Services& services) {
    return static_cast<float>(Of(services).time);
}
float Time::unscaledTime(const Services& services) {
    return static_cast<float>(Of(services).unscaledTime);
}
float Time::realtimeSinceStartup(const Services& services) {
    return static_cast<float>(Of(services).unscaledTime);
}
float Time::fixedTime(const Services& services) {
    return static_cast<float>(Of(services).fixedTime);
}
std::int64_t Time::frameCount(const Services& services) {
    return Of(services).frameCount;
}

} // namespace eng
