#pragma once
// A countdown in scaled game time that its owner advances once a frame; it calls its callbacks once when it
// runs out. A paused game (time scale 0) holds it.

#include "engine/core/Delegate.h"

#include <functional>

namespace game {

using OnTimerDel = eng::MulticastDel<>;

class SimpleTimer {
public:
    SimpleTimer() = default;
    // Not running until started.
    SimpleTimer(std::function<void()> callback, float duration);

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    float TimeToActivate() const { return static_cast<float>(timeToActivate); }
    // Owners may set it, to begin a cycle part-way through.
    void SetTimeToActivate(float seconds) { timeToActivate = seconds; }
    bool IsActive() const { return isActive; }
    // Setting it false stops the timer without firing: there is no other stop.
    void SetIsActive(bool active) { isActive = active; }

    // From the full duration, also when running.
    void Start();
    void Start(float newDuration);
    void Update(float deltaTime);

    OnTimerDel OnTimerEvent;

private:
    float duration = 0;
    // Counted in double: frame lengths summed in float drift, and a quarter-second timer would fire a frame
    // late.
    double timeToActivate = 0;
    bool isActive = false;
};

} // namespace game
