#include "game/core/StartSceneController.h"

#include "game/core/Game.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void StartSceneController::Update() {
    eng::Engine::Current()->scenes().LoadScene(Game::SCENE_MAIN_MENU);
}

} // namespace game
