#pragma once
// What the bosses need from outside their own objects: the save record's stage, the achievements, and the
// character they aim at. Kept in one place, beside CombatReach and AbilityReach, so the day the run-wide
// systems move only this file changes.
#include <cstdint>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace game {

struct BossReach {
    // The current save record's stage (0 the first time through); 0 without a record.
    static std::int32_t Stage();
    // Reaches the achievement unless it is reached already.
    static void ReachOnce(const char* key);
    // The active object tagged "Player", or none.
    static eng::GameObject* Player(const eng::World& world);
};

} // namespace game
