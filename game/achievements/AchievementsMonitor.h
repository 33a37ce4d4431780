#pragma once
// The running play statistics behind five achievements: accurate and fast shooting, being hit by many
// bullets, and Drubek's long and spinning sleeps. The level controller resets and advances it; bullets and
// abilities report to it.

#include "game/achievements/AchievementState.h"

#include <cstddef>

namespace game {

class AchievementsMonitor {
public:
    static constexpr int SNIPER_SHOTS = 10;
    static constexpr std::size_t FAST_SHOTS = 20;
    static constexpr float FAST_SHOT_WINDOW = 12;
    static constexpr int QUINBIT_HITS = 9;
    static constexpr float LONG_SLEEP = 10;
    static constexpr float FLIP_DEGREES = 900;

    // The run's statistics, from the bound run's AchievementState.
    static MonitorCounters& Counters();

    static void Reset();
    // Advances by the frame's game time (none while paused).
    static void Update(float deltaTime);
    static void OnBulletTriggered(bool targetReached);
    static void DrubekSetSleep(bool value);
    static void GorvanShot();
    static void OnPlayerCatcheBullet();

private:
    static void ReachOnce(const char* key);
    static void UpdateSleep(float deltaTime);
    static void ExpireShots(float deltaTime);
};

} // namespace game
