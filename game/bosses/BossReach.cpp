/*
 * Answers from the running game, the achievements and the given world, looked up afresh on each
 * call, so no pointer is kept here between calls.
 */
#include "game/bosses/BossReach.h"

#include "game/achievements/Achievements.h"
#include "game/core/Game.h"

#include "engine/core/World.h"

namespace game {

std::int32_t BossReach::Stage() {
    Game* game = Game::Instance();
    const SaveData* record = game ? game->PlayerData().SaveData() : nullptr;
    return record ? record->stage : 0;
}

void BossReach::ReachOnce(const char* key) {
    if (!Achievements::IsReached(key)) Achievements::Reach(key);
}

eng::GameObject* BossReach::Player(const eng::World& world) {
    return world.FindWithTag("Player");
}

} // namespace game
