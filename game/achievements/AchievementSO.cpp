/*
 * Registers the achievement asset's three string fields with the type builder under their names.
 */
#include "game/achievements/AchievementSO.h"

namespace game {

void AchievementSO::Describe(eng::TypeBuilder<AchievementSO>& t) {
    t.Field("image", &AchievementSO::image).Field("title", &AchievementSO::title);
    t.Field("description", &AchievementSO::description);
}

} // namespace game
