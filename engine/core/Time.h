#pragma once
// The frame clock. Frames run at a fixed 60 Hz: a frame lasts 1/60 s times the time scale, the physics step
// is 1/60 s, and a frame holds one physics step at time scale 1 and none at 0. Unscaled and "real" time come
// from the same clock, so headless runs are exact and recorded input plays back the same.

#include "engine/core/Services.h"

#include <cstdint>

namespace eng {

struct Clock {
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    double timeScale = 1;
    double deltaTime = 0;         // scaled duration of the current frame
    double unscaledDeltaTime = 0; // unscaled duration of the current frame
    double time = 0;              // scaled time since start-up, at the start of the frame
    double unscaledTime = 0;      // unscaled time since start-up
    double fixedTime = 0;
    double fixedAccumulator = 0;
    std::int64_t frameCount = 0;

    // Advances to the next frame; returns how many physics steps it holds.
    int BeginFrame();
};

// The clock of the world a component lives in, in the vocabulary game code uses:
//   elapsed += eng::Time::deltaTime(services());
// A world without a clock (a bare test world) reads as the start of time, and ignores a new time scale.
class Time {
public:
    static float deltaTime(const Services& services) { return static_cast<float>(Of(services).deltaTime); }
    static float unscaledDeltaTime(const Services& services);
    static float fixedDeltaTime() { return static_cast<float>(Clock::FRAME_SECONDS); }
    static float timeScale(const Services& services);
    static void SetTimeScale(const Services& services, float scale);
    static float time(const Services& services);
    static float unscaledTime(const Services& services);
    static float realtimeSinceStartup(const Services& services);
    static float fixedTime(const Services& services);
    static std::int64_t frameCount(const Services& services);

    // The world's clock, or a clock standing at the start when it has none.
    static const Clock& Of(const Services& services) {
        const Clock* clock = services.Find<Clock>();
        return clock ? *clock : START;
    }

private:
    static const Clock START; // never written: what a world without a clock reads
};

} // namespace eng
