/*
 * Registers the achievement records with the type registry and adds a status field given as a
 * function, so the reached keys are gathered when it is called, not at registration.
 */
#include "game/achievements/AchievementsTypes.h"

#include "game/achievements/AchievementSO.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsSave.h"

#include "game/run/RunHooks.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterAchievementsTypes() {
    eng::TypeRegistry::RegisterRecord<AchievementSO>("AchievementSO");
    eng::TypeRegistry::RegisterRecord<AchievementsSave>("AchievementsSave");
    AddStatusField("achievements", [] { return nlohmann::ordered_json(Achievements::ReachedInRun()); });
}

} // namespace game
