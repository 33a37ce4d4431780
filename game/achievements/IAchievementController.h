#pragma once
// A platform's achievement service as the game sees it.

#include <string>

namespace game {

class IAchievementController {
public:
    virtual ~IAchievementController() = default;
    // Reports the key as achieved to the platform.
    virtual void UnlockAchievement(const std::string& SKU) = 0;
    // Whether the platform knows the key as achieved.
    virtual bool IsAchievementAchieved(const std::string& SKU) = 0;
};

} // namespace game
