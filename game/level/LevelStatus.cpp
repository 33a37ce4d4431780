#include "game/level/LevelStatus.h"

#include "game/actors/PlayerController.h"
#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/level/BossLevelController.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"
#include "game/run/RunHooks.h"

#include <cmath>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Three decimals are plenty for a status line and keep float noise out of it.
double Rounded(float v) {
    // For example 1.23456 becomes 1234.56, rounds to 1235 and gives 1.235.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

// Goes from the level controller through its spawner to the character, and gives none if any link
// is absent.
PlayerController* CurrentCharacter() {
    LevelController* level = LevelController::Instance();
    PlayerSpawner* spawner = level ? level->PlayerSpawner() : nullptr;
    return spawner ? spawner->currentPlayerController.Get() : nullptr;
}

std::shared_ptr<LevelSO> CurrentLevel() {
    if (Game* game = Game::Instance())
        if (game->currentLevelSO) return game->currentLevelSO;
    LevelController* level = LevelController::Instance();
    return level ? level->levelSO : nullptr;
}

Json LevelName() {
    std::shared_ptr<LevelSO> level = CurrentLevel();
    return level ? Json(level->name) : Json();
}

Json Dead() {
    PlayerController* character = CurrentCharacter();
    // Gives false, not null, when there is no character or it has no player, so false alone does
    // not prove that a character is alive.
    return character && character->Player() && !character->Player()->IsAlive();
}

Json Medals() {
    LevelController* level = LevelController::Instance();
    return level ? Json(level->medals) : Json();
}

Json Deaths() {
    Game* game = Game::Instance();
    LevelStats* stats = game ? game->LevelStats() : nullptr;
    return stats ? Json(stats->deaths) : Json();
}

Json Time() {
    Game* game = Game::Instance();
    LevelStats* stats = game ? game->LevelStats() : nullptr;
    return stats ? Json(Rounded(stats->elapsedTime)) : Json();
}

Json Character() {
    PlayerController* character = CurrentCharacter();
    return character && character->playerSO ? Json(character->playerSO->name) : Json();
}

Json Position() {
    PlayerController* character = CurrentCharacter();
    if (!character) return Json();
    eng::Vec3 p = character->transform().Position();
    // Only x and y are reported, as a two-element array; depth is left out.
    return Json::array({Rounded(p.x), Rounded(p.y)});
}

// The playing character's hit points; null outside a level and during the character choice.
Json HP() {
    PlayerController* character = CurrentCharacter();
    return character && character->Player() ? Json(character->Player()->HP()) : Json();
}

// The boss's hit points in a boss fight; null in other levels and outside one.
Json Boss() {
    auto* level = dynamic_cast<BossLevelController*>(LevelController::Instance());
    IEnemyOwner* boss = level ? level->boss.Get() : nullptr;
    Enemy* record = boss ? boss->EnemyRecord() : nullptr;
    return record ? Json(record->HP()) : Json();
}

// The current save record's stage: 0 in the first pass, 1 and up after; null without a record.
Json Stage() {
    Game* game = Game::Instance();
    const SaveData* record = game ? game->PlayerData().SaveData() : nullptr;
    return record ? Json(record->stage) : Json();
}

// Of the level being played: the next level of a chain starts not completed.
Json Completed() {
    const LevelController* level = LevelController::Instance();
    return Json(level && level->isAlreadyComplete);
}

Json Music() {
    std::string track = AudioController::CurrentMusicName();
    // An empty track name is reported as null instead of an empty string.
    return track.empty() ? Json() : Json(track);
}

} // namespace

void AddLevelStatusFields() {
    AddStatusField("level", LevelName);
    AddStatusField("completed", Completed);
    AddStatusField("dead", Dead);
    AddStatusField("medals", Medals);
    AddStatusField("deaths", Deaths);
    AddStatusField("time", Time);
    AddStatusField("character", Character);
    AddStatusField("pos", Position);
    AddStatusField("hp", HP);
    AddStatusField("boss", Boss);
    AddStatusField("stage", Stage);
    AddStatusField("music", Music);
}

} // namespace game
