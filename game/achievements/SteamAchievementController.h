#pragma once
// The desktop backend: the desktop build reports achievements to no service, so nothing is ever achieved
// here and the backend's own "PLATINA" check never succeeds.

#include "game/achievements/IAchievementController.h"

namespace game {

class SteamAchievementController : public IAchievementController {
public:
    void UnlockAchievement(const std::string&) override {}
    bool IsAchievementAchieved(const std::string&) override { return false; }
};

} // namespace game
