#include "game/achievements/Achievements.h"

#include "game/achievements/AchievementController.h"
#include "game/achievements/AchievementState.h"
#include "game/core/Game.h"
#include "game/run/RunServices.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {

AchievementsSave& Achievements::achSave() {
    std::optional<AchievementsSave>& save = BoundAchievementState().save;
    if (!save) {
        save.emplace();
        save->Load();
        save->keysBeforeRun = save->reachedAchievements.size();
    }
    return *save;
}

std::vector<std::string> Achievements::ReachedInRun() {
    // The status line asks at any time, also before a run is attached: nothing reached then.
    const AchievementState* state = RunServices().Find<AchievementState>();
    if (!state || !state->save) return {};
    const auto& keys = state->save->reachedAchievements;
    const std::size_t from = std::min(state->save->keysBeforeRun, keys.size());
    return {keys.begin() + static_cast<std::ptrdiff_t>(from), keys.end()};
}

void Achievements::Unload() {
    BoundAchievementState().save.reset();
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
