/*
 * Polls the spawner each frame and ends the choice through OnCharSelected when the level offers at
 * most one character.
 */
#include "game/level/MobileCharSelect.h"

#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"

#include "engine/core/GameObject.h"

namespace game {

void MobileCharSelect::Start() {
    gameObject()->SetActive(true);
}

void MobileCharSelect::Update() {
    LevelController* level = LevelController::Instance();
    PlayerSpawner* spawner = level ? level->PlayerSpawner() : nullptr;
    if (!spawner || !spawner->isSelectChar || !level->levelSO) return;
    // An empty list counts too; OnCharSelected clears isSelectChar, so the check above stops a
    // repeat.
    if (level->levelSO->characters.size() <= 1) spawner->OnCharSelected();
}

} // namespace game
