#pragma once
// One achievement: the asset's name is its key. The picture is for menus and stores; the game logic never
// looks at it.

#include "engine/assets/Resources.h"

#include <string>

namespace game {

struct AchievementSO : eng::Asset {
    std::string image;       // sprite name, "UI/Achievements#<key>"
    std::string title;       // text key of the achievement's name
    std::string description; // text key of what to do for it

    static void Describe(eng::TypeBuilder<AchievementSO>& t);
};

} // namespace game
