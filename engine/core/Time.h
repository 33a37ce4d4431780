#pragma once
// The frame clock. Frames run at a fixed 60 Hz: a frame lasts 1/60 s times the time scale, the physics step
// is 1/60 s, and a frame holds one physics step at time scale 1 and none at 0. Unscaled and "real" time come
// from the same clock, so headless runs are exact and recorded input plays back the same.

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

// Static access to the current engine's clock, in the vocabulary game code uses.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(Clock::FRAME_SECONDS); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static std::int64_t frameCount();

    // The clock the static accessors read; the engine sets it, tests may set their own.
    static void Bind(Clock* clock);
    static Clock* Bound();
};

} // namespace eng
