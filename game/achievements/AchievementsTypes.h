/*
 * Gives startup code one call that registers the achievement records.
 */
#pragma once

namespace game {
void RegisterAchievementsTypes();
}
