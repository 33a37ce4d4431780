#include "game/core/SimpleTimer.h"

#include "engine/core/Time.h"

namespace game {
namespace {
// What is left after a timer's last frame may be a rounding crumb rather than time: a microsecond is nothing.
constexpr double CRUMB = 1e-6;
} // namespace

SimpleTimer::SimpleTimer(std::function<void()> callback, float seconds) : duration(seconds) {
    if (callback) OnTimerEvent.Add(std::move(callback));
}

void SimpleTimer::Start() {
    isActive = true;
    timeToActivate = duration;
}

void SimpleTimer::Start(float newDuration) {
    duration = newDuration;
    Start();
}

void SimpleTimer::Update(float deltaTime) {
    if (!isActive) return;
    timeToActivate -= deltaTime;
    if (timeToActivate > CRUMB) return;
    // Cleared before the callbacks, so one of them may start this timer again (the overshoot is dropped).
    isActive = false;
    OnTimerEvent();
}

} // namespace game
