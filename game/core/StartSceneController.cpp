/*
 * Turns the launch request into the run's first step, on the first Update only. A named level
 * takes precedence over a new game, and a new game over continuing a saved one. StartRequested
 * returns false when nothing was asked or the request cannot be met, and Update then loads the
 * main menu.
 */
#include "game/core/StartSceneController.h"

#include "game/core/Game.h"
#include "game/run/RunHooks.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {

bool StartNamedLevel(Game& game, const LaunchRequest& request) {
    eng::Resources& resources = game.FindService<eng::Engine>()->resources();
    const std::string path = StartSceneController::LEVELS_FOLDER + request.level;
    // The path carries no extension, so the check adds ".json" itself; an unknown name leaves
    // level null and never reaches Load.
    std::shared_ptr<LevelSO> level =
        resources.Exists(path, ".json") ? resources.Load<LevelSO>(path) : nullptr;
    if (!level) {
        eng::Log::Error("Launch: there is no level \"" + request.level + "\" (" + path +
                        ".json); the main menu opens instead");
        return false;
    }
    game.PlayerData().NewGame(request.slot);
    game.StartLevel(level);
    return true;
}

} // namespace

bool StartSceneController::StartRequested(const LaunchRequest& request) {
    // The two slots are tested for being present, not for their value, so a request for slot 0
    // counts.
    bool asked = !request.level.empty() || request.newGameSlot || request.continueSlot;
    if (!asked) return false;
    Game* game = Game::Instance();
    if (!game) {
        eng::Log::Error("Launch: the start scene has no game object; the main menu opens instead");
        return false;
    }
    if (!request.level.empty()) return StartNamedLevel(*game, request);
    if (request.newGameSlot) {
        game->StartNewGame(*request.newGameSlot);
        return true;
    }
    game->ContinueGame(*request.continueSlot);
    return true;
}

void StartSceneController::Update() {
    // The request is carried out once: the game's scene change lands on a later frame than this one.
    if (launched) return;
    launched = true;
    if (StartRequested(Launch())) return;
    FindService<eng::Engine>()->scenes().LoadScene(Game::SCENE_MAIN_MENU);
}

} // namespace game
