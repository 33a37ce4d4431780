/*
 * Each physics step hands the current signed `wind` to the registered receivers, while the random
 * wind's frame update only moves that value, so receivers need no knowledge of gusts. Two timers
 * drive a gust: the interval timer opens it, it waits out any lead time in Update, and the
 * duration timer, started once it begins to push, closes it.
 */
#include "game/objects/Wind.h"

#include "game/audio/AudioController.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float MoveTowards(float from, float to, float maxStep) {
    // Within one step the target itself is returned, so 1.99 moving to 2 by 0.04 gives 2 and not
    // 2.03.
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

} // namespace

eng::DelegateId SimpleWind::RegisterWindHandle(OnWindDel onWind) {
    if (!onWind) return 0;
    return OnWindHandle.Add(std::move(onWind));
}

void SimpleWind::UnregisterWindHandle(eng::DelegateId id) {
    if (id != 0) OnWindHandle.Remove(id);
}

void SimpleWind::FixedUpdate() {
    if (OnWindHandle.Empty()) return;
    // A paused game has no wind: the bodies do not move, and pushes would pile up until it resumes.
    if (eng::Time::timeScale(services()) <= 0) return;
    OnWindHandle.Invoke(wind);
}

void RandomWind::Start() {
    rng.Seed(seed != 0 ? static_cast<std::uint64_t>(seed) : eng::Random::Play().Next());
    windInervalTimer = SimpleTimer([this]() { OnStartWind(); }, 0);
    windDurationTimer = SimpleTimer([this]() { OnEndWind(); }, 0);
    windInervalTimer.Start(Length(windInterval));
    wind = 0;
    lead = 0;
}

void RandomWind::Update() {
    const float dt = eng::Time::deltaTime(services());
    windInervalTimer.Update(dt);
    windDurationTimer.Update(dt);
    if (coming) {
        comingLeft -= dt;
        if (comingLeft <= 0) Blow();
    }
    // At 2 units a second a gust of 1.5 needs 0.75 s to rise, so with a lead of 0.75 s the snow
    // leans fully about when the push begins.
    const float step = speedToMaxPower * dt;
    wind = MoveTowards(wind, isActive ? maxPower : 0.0f, step);
    lead = MoveTowards(lead, isActive || coming ? maxPower : 0.0f, step);
}

void RandomWind::OnStartWind() {
    // An interval that ends while a gust blows (or is on its way) starts none.
    if (!isActive && !coming) {
        gustLength = Length(windDuration);
        maxPower = Draw(windPower);
        if (rng.Range(0, 2) == 1) maxPower = -maxPower;
        AudioController::PlaySound(SOUND_GUST, 1, 1);
        if (leadTime > 0) {
            coming = true;
            comingLeft = leadTime;
        } else {
            Blow();
        }
    }
    // Rearmed even when no gust was started, or the wind would stay calm for good.
    windInervalTimer.Start(Length(windInterval));
}

void RandomWind::Blow() {
    coming = false;
    isActive = true;
    windDurationTimer.Start(gustLength);
}

void RandomWind::OnEndWind() {
    isActive = false;
}

float RandomWind::Draw(eng::Vec2 range) {
    // Sorted first, so a range written as {4, 2} still draws between 2 and 4.
    return rng.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

float RandomWind::Length(eng::Vec2 range) {
    return std::max(Draw(range), eng::Time::fixedDeltaTime());
}

} // namespace game
