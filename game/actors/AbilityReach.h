#pragma once
// What the heroes' abilities need from outside their own objects: the "attack" press, the save record's
// ability level, the achievements and the play statistics they report to. Kept in one place, beside
// CombatReach, so the day the run-wide systems move only these two files change.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class GameObject;
}

namespace game {

struct AbilityReach {
    // The highest ability level the shop sells.
    static constexpr std::int32_t MAX_LEVEL = 2;

    // "attack" went down this frame, or the on-screen fire button is held (a gun fires at its reload's pace
    // while it is).
    static bool AttackPressed();
    // "attack" went down this frame, the on-screen fire button included only on the frame it is first
    // touched: for abilities that toggle. `fireHeld` is the caller's memory of the button from the frame
    // before.
    static bool AttackPressedOnce(bool& fireHeld);
    // The horizontal input held now, from the left and right flags every device sets: 1, -1 or 0.
    static float HeldDirection();
    // The ability level of the record's entry named `character`; none without a record or without that
    // entry. A level outside 0..MAX_LEVEL is clamped, with a warning naming the character.
    static std::optional<std::int32_t> SavedLevel(const std::string& character);
    // 1 + 0.5 x the saved level; none when SavedLevel has none.
    static std::optional<float> Factor(const std::string& character);
    // Reaches the achievement unless it is reached already.
    static void ReachOnce(const char* key);
    static void ReportGorvanShot();
    // Drubek fell asleep or woke; `drubek` is his object, whose turns the statistics follow.
    static void ReportDrubekSleep(bool sleep, eng::GameObject* drubek);
};

} // namespace game
