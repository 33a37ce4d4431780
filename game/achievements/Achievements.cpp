#include "game/achievements/Achievements.h"

#include "game/achievements/AchievementController.h"
#include "game/core/Game.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {

AchievementsSave& Achievements::achSave() {
    if (!_achSave) {
        _achSave.emplace();
        _achSave->Load();
        _achSave->keysBeforeRun = _achSave->reachedAchievements.size();
    }
    return *_achSave;
}

std::vector<std::string> Achievements::ReachedInRun() {
    if (!_achSave) return {};
    const auto& keys = _achSave->reachedAchievements;
    const std::size_t from = std::min(_achSave->keysBeforeRun, keys.size());
    return {keys.begin() + static_cast<std::ptrdiff_t>(from), keys.end()};
}

void Achievements::Unload() {
    _achSave.reset();
}

bool Achievements::HasPlayerData() {
    return Game::Instance() != nullptr;
}

bool Achievements::HasLoadedSlot() {
    return HasPlayerData() && Game::Instance()->PlayerData().SaveData() != nullptr;
}

bool Achievements::IsReached(const std::string& achievement) {
    if (!HasLoadedSlot()) return false;
    return achSave().Contains(achievement);
}

bool Achievements::Reach(const std::string& achievement) {
    if (!HasPlayerData() || IsReached(achievement)) return false;
    // Without a loaded slot IsReached cannot tell, but the list is shared by all slots: a key already listed
    // must not be listed again, or repeats would count towards "PLATINA".
    AchievementsSave& save = achSave();
    if (!save.Add(achievement)) return false;
    eng::Log::Warning("Achievements.Reach: " + achievement);
    save.Save();
    if (save.reachedAchievements.size() >= KEYS_FOR_PLATINA && !save.Contains(PLATINA)) Reach(PLATINA);
    AchievementController::UnlockAchievement(achievement);
    return true;
}

} // namespace game
