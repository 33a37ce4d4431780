/*
 * Keeps running counts of play events and reaches an achievement when one passes its threshold.
 * Events change the counters directly, while Update advances what depends on time: the current
 * sleep and the window of recent shots. All state lives in the bound run's MonitorCounters, so a
 * run must be bound before any call.
 */
#include "game/achievements/AchievementsMonitor.h"

#include "game/achievements/AchievementState.h"
#include "game/achievements/Achievements.h"

#include "engine/core/Time.h"

#include <cmath>

namespace game {

MonitorCounters& AchievementsMonitor::Counters() {
    return BoundAchievementState().monitor;
}

// A threshold can stay met for many frames, so repeated calls are normal. IsReached stops them for
// a listed key, and while no slot is loaded Reach itself refuses a key already listed.
void AchievementsMonitor::ReachOnce(const char* key) {
    if (!Achievements::IsReached(key)) Achievements::Reach(key);
}

void AchievementsMonitor::Reset() {
    MonitorCounters& c = Counters();
    c.accurateShots = 0;
    c.isDrubekSleeping = false;
    // Replaces the list with an empty one, so earlier shots no longer count.
    c.gorvanShotCounters.emplace();
    c.fiftyBulletCounter = 0;
}

void AchievementsMonitor::Update(float deltaTime) {
    MonitorCounters& c = Counters();
    if (c.isDrubekSleeping) UpdateSleep(deltaTime);
    ExpireShots(deltaTime);
}

void AchievementsMonitor::UpdateSleep(float deltaTime) {
    MonitorCounters& c = Counters();
    c.drubekgSlipDuration += deltaTime;
    if (c.drubekgSlipDuration >= LONG_SLEEP) ReachOnce("DRUBEK_SLEEP_LONG");
    // The sleep's length counts even without the object; only the turning needs it.
    eng::GameObject* d = c.drubek.Get();
    if (!d) return;
    float angle = d->transform().Rotation();
    float delta = angle - c.lastZrot;
    // The shorter way round: a turn of 190 degrees in one frame reads as -170.
    while (delta > 180)
        delta -= 360;
    while (delta < -180)
        delta += 360;
    // The sum is signed, so rocking back and forth cancels out. 900 degrees takes two and a half
    // net turns in one direction.
    c.rollingValue += delta;
    c.lastZrot = angle;
    if (std::fabs(c.rollingValue) >= FLIP_DEGREES) ReachOnce("DRUBEK_FLIP");
}

void AchievementsMonitor::ExpireShots(float deltaTime) {
    MonitorCounters& c = Counters();
    if (!c.gorvanShotCounters || c.gorvanShotCounters->empty()) return;
    auto& counters = *c.gorvanShotCounters;
    // Shots are appended with the same starting time and age together, so the oldest run out first
    // and the expired ones form the front of the list. For {-0.2, -0.1, 3} this ends at 1, and the
    // erase removes two entries, leaving {3}.
    int lastExpired = -1;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        counters[i] -= deltaTime;
        if (counters[i] < 0) lastExpired = static_cast<int>(i);
    }
    if (lastExpired >= 0) counters.erase(counters.begin(), counters.begin() + lastExpired + 1);
}

void AchievementsMonitor::OnBulletTriggered(bool targetReached) {
    MonitorCounters& c = Counters();
    // One miss sets the streak back to zero, so the shots must hit in a row.
    c.accurateShots = targetReached ? c.accurateShots + 1 : 0;
    if (c.accurateShots >= SNIPER_SHOTS) ReachOnce("GORVAN_SNIPER");
}

void AchievementsMonitor::DrubekSetSleep(bool value) {
    MonitorCounters& c = Counters();
    c.isDrubekSleeping = value;
    // Measuring restarts on every call, whether for falling asleep or waking, so separate sleeps
    // do not add up.
    c.drubekgSlipDuration = 0;
    c.rollingValue = 0;
    c.lastZrot = 0;
}

void AchievementsMonitor::GorvanShot() {
    MonitorCounters& c = Counters();
    // The list does not exist until the first Reset or the first shot.
    if (!c.gorvanShotCounters) c.gorvanShotCounters.emplace();
    c.gorvanShotCounters->push_back(FAST_SHOT_WINDOW);
    // ExpireShots drops entries older than the window, so the size is the number of shots in the
    // last 12 seconds.
    if (c.gorvanShotCounters->size() >= FAST_SHOTS) ReachOnce("GORVAN_FAST_SHOOT");
}

void AchievementsMonitor::OnPlayerCatcheBullet() {
    MonitorCounters& c = Counters();
    ++c.fiftyBulletCounter;
    if (c.fiftyBulletCounter >= QUINBIT_HITS) ReachOnce("QUINBIT");
}

} // namespace game
