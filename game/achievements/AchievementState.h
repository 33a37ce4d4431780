#pragma once
// What the achievements hold during a run: the reached list read from the store, the platform's backend
// and the play statistics of the monitor.

#include "game/achievements/AchievementController.h"
#include "game/achievements/AchievementsSave.h"
#include "game/run/RunServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

// The running statistics behind AchievementsMonitor's five achievements.
struct MonitorCounters {
    int accurateShots = 0;
    bool isDrubekSleeping = false;
    float drubekgSlipDuration = 0;
    float rollingValue = 0;
    float lastZrot = 0;
    std::optional<std::vector<float>> gorvanShotCounters;
    int fiftyBulletCounter = 0;
    // Drubek in the current level, set by his ability; empty when he is not there.
    eng::Handle<eng::GameObject> drubek;
};

struct AchievementState {
    // The reached list, read from the store on first use.
    std::optional<AchievementsSave> save;
    // The platform's backend; none before AchievementController::Init.
    std::unique_ptr<AchievementController> controller;
    MonitorCounters monitor;
};

// This run's AchievementState: from the world of `component`, or for the static facades from the bound run.
inline AchievementState& AchievementStateOf(const eng::Component& component) {
    return RequireState<AchievementState>(component, "AchievementState");
}
inline AchievementState& BoundAchievementState() {
    return RequireBoundState<AchievementState>("AchievementState");
}

} // namespace game
