#include "game/achievements/AchievementsTypes.h"

#include "game/achievements/AchievementSO.h"
#include "game/achievements/AchievementsSave.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterAchievementsTypes() {
    eng::TypeRegistry::RegisterRecord<AchievementSO>("AchievementSO");
    eng::TypeRegistry::RegisterRecord<AchievementsSave>("AchievementsSave");
}

} // namespace game
