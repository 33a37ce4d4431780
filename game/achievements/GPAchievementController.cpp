/*
 * Passes achievement keys to the online service, translating each through GPGSIds. Signing in
 * opens the gate for both public methods, and the list loaded afterwards fills the dictionary that
 * IsAchievementAchieved reads.
 */
#include "game/achievements/GPAchievementController.h"

#include "game/achievements/GPGSIds.h"

namespace game {

GPAchievementController::GPAchievementController(std::shared_ptr<IPlayGamesPlatform> p)
    : platform(std::move(p)) {
    platform->Initialize();
    platform->Activate();
    // The callback holds a plain pointer to this controller, so the controller must still exist
    // when the answer arrives.
    platform->Authenticate([this](bool success) { onSuccessAuthenticate(success); });
}

void GPAchievementController::onSuccessAuthenticate(bool success) {
    if (!success) {
        // The player may simply have had no network yet: keep asking, the service calls back when it can.
        platform->Authenticate([this](bool ok) { onSuccessAuthenticate(ok); });
        return;
    }
    // Set before the list is asked for: unlocks can be sent at once, while queries answer false
    // until the list arrives.
    _isAuthenticated = true;
    platform->LoadAchievements(
        [this](const std::vector<PlayGamesAchievement>& list) { onAchievementsLoadComplete(list); });
}

void GPAchievementController::onAchievementsLoadComplete(
    const std::vector<PlayGamesAchievement>& achievements) {
    for (auto& a : achievements)
        _achievementDict[a.id] = a;
}

void GPAchievementController::UnlockAchievement(const std::string& SKU) {
    if (!_isAuthenticated) return;
    auto id = GPGSIds::Ids().find(SKU);
    if (id == GPGSIds::Ids().end()) return;
    platform->ReportProgress(id->second, 100.0, [](bool) {});
}

bool GPAchievementController::IsAchievementAchieved(const std::string& SKU) {
    if (!_isAuthenticated) return false;
    auto id = GPGSIds::Ids().find(SKU);
    if (id == GPGSIds::Ids().end()) return false;
    // Only the loaded list is consulted; UnlockAchievement does not change it.
    auto record = _achievementDict.find(id->second);
    return record != _achievementDict.end() && record->second.completed;
}

} // namespace game
