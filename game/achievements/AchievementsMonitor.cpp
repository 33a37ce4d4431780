#include "game/achievements/AchievementsMonitor.h"

#include "game/achievements/Achievements.h"

#include "engine/core/Time.h"

#include <cmath>

namespace game {

void AchievementsMonitor::ReachOnce(const char* key) {
    if (!Achievements::IsReached(key)) Achievements::Reach(key);
}

void AchievementsMonitor::Reset() {
    accurateShots = 0;
    isDrubekSleeping = false;
    gorvanShotCounters.emplace();
    fiftyBulletCounter = 0;
}

void AchievementsMonitor::Update(float deltaTime) {
    if (isDrubekSleeping) UpdateSleep(deltaTime);
    ExpireShots(deltaTime);
}

void AchievementsMonitor::UpdateSleep(float deltaTime) {
    drubekgSlipDuration += deltaTime;
    if (drubekgSlipDuration >= LONG_SLEEP) ReachOnce("DRUBEK_SLEEP_LONG");
    eng::GameObject* d = drubek.Get();
    if (!d) return;
    float angle = d->transform().Rotation();
    float delta = angle - lastZrot;
    // The shorter way round: a turn of 190 degrees in one frame reads as -170.
    while (delta > 180)
        delta -= 360;
    while (delta < -180)
        delta += 360;
    rollingValue += delta;
    lastZrot = angle;
    if (std::fabs(rollingValue) >= FLIP_DEGREES) ReachOnce("DRUBEK_FLIP");
}

void AchievementsMonitor::ExpireShots(float deltaTime) {
    if (!gorvanShotCounters || gorvanShotCounters->empty()) return;
    auto& counters = *gorvanShotCounters;
    int lastExpired = -1;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        counters[i] -= deltaTime;
        if (counters[i] < 0) lastExpired = static_cast<int>(i);
    }
    if (lastExpired >= 0) counters.erase(counters.begin(), counters.begin() + lastExpired + 1);
}

void AchievementsMonitor::OnBulletTriggered(bool targetReached) {
    accurateShots = targetReached ? accurateShots + 1 : 0;
    if (accurateShots >= SNIPER_SHOTS) ReachOnce("GORVAN_SNIPER");
}

void AchievementsMonitor::DrubekSetSleep(bool value) {
    isDrubekSleeping = value;
    drubekgSlipDuration = 0;
    rollingValue = 0;
    lastZrot = 0;
}

void AchievementsMonitor::GorvanShot() {
    if (!gorvanShotCounters) gorvanShotCounters.emplace();
    gorvanShotCounters->push_back(FAST_SHOT_WINDOW);
    if (gorvanShotCounters->size() >= FAST_SHOTS) ReachOnce("GORVAN_FAST_SHOOT");
}

void AchievementsMonitor::OnPlayerCatcheBullet() {
    ++fiftyBulletCounter;
    if (fiftyBulletCounter >= QUINBIT_HITS) ReachOnce("QUINBIT");
}

} // namespace game
