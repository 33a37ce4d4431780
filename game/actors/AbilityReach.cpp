/*
 * Gives the hero abilities one set of static calls for input, the saved ability level, and
 * achievement reports. It keeps no state: the memory of the fire button belongs to the caller.
 * Factor builds on SavedLevel and passes its missing value on, so callers must handle an absent
 * record or character.
 */
#include "game/actors/AbilityReach.h"

#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsMonitor.h"
#include "game/core/Game.h"
#include "game/input/InputController.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {

bool AbilityReach::AttackPressed() {
    return InputController::GetButtonDown(InputController::BUTTON_ATTACK);
}

bool AbilityReach::AttackPressedOnce(bool& fireHeld) {
    // The old value is read before the reference is overwritten. The caller must pass the same
    // variable each frame, or a held button counts as a new press.
    const bool wasHeld = fireHeld;
    fireHeld = InputController::State().IS_FIRE;
    const bool down = AttackPressed();
    // Held on from an earlier frame, the button reads as pressed every frame; only its first one counts.
    return down && !(fireHeld && wasHeld);
}

float AbilityReach::HeldDirection() {
    // Right is tested first, so with both flags set the result is 1.
    if (InputController::State().IS_RIGHT) return 1;
    if (InputController::State().IS_LEFT) return -1;
    return 0;
}

std::optional<std::int32_t> AbilityReach::SavedLevel(const std::string& character) {
    Game* game = Game::Instance();
    const SaveData* record = game ? game->PlayerData().SaveData() : nullptr;
    const CharacterData* entry = record ? record->GetCharacter(character) : nullptr;
    if (!entry) return std::nullopt;
    // A stored 5 is used as 2 and a stored -1 as 0. The record itself is not corrected, so the
    // warning comes again on each call.
    const std::int32_t level = std::clamp(entry->abilityLevel, 0, MAX_LEVEL);
    if (level != entry->abilityLevel)
        eng::Log::Warning("Save record: character \"" + character + "\" has ability level " +
                          std::to_string(entry->abilityLevel) + ", outside 0.." + std::to_string(MAX_LEVEL) +
                          "; " + std::to_string(level) + " is used");
    return level;
}

std::optional<float> AbilityReach::Factor(const std::string& character) {
    const std::optional<std::int32_t> level = SavedLevel(character);
    if (!level) return std::nullopt;
    // Levels 0, 1 and 2 give 1, 1.5 and 2.
    return 1 + 0.5f * static_cast<float>(*level);
}

void AbilityReach::ReachOnce(const char* key) {
    if (!Achievements::IsReached(key)) Achievements::Reach(key);
}

void AbilityReach::ReportGorvanShot() {
    AchievementsMonitor::GorvanShot();
}

void AbilityReach::ReportDrubekSleep(bool sleep, eng::GameObject* drubek) {
    // Set before the report, so the counters already hold the object when DrubekSetSleep runs.
    AchievementsMonitor::Counters().drubek = drubek;
    AchievementsMonitor::DrubekSetSleep(sleep);
}

} // namespace game
