#pragma once
// The phone backend over the online achievements service. It signs in when created, retrying at once after
// every failure, then loads the player's achievements once; until then it sends nothing and knows nothing.

#include "game/achievements/IAchievementController.h"
#include "game/achievements/IPlayGamesPlatform.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GPAchievementController : public IAchievementController {
public:
    explicit GPAchievementController(std::shared_ptr<IPlayGamesPlatform> platform);

    void UnlockAchievement(const std::string& SKU) override;
    bool IsAchievementAchieved(const std::string& SKU) override;

    bool IsAuthenticated() const { return _isAuthenticated; }

private:
    void onSuccessAuthenticate(bool success);
    void onAchievementsLoadComplete(const std::vector<PlayGamesAchievement>& achievements);

    std::shared_ptr<IPlayGamesPlatform> platform;
    bool _isAuthenticated = false;
    std::map<std::string, PlayGamesAchievement> _achievementDict;
};

} // namespace game
