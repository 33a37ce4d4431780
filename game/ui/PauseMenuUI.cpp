#include "game/ui/PauseMenuUI.h"

#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"
#include "game/input/InputController.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"
#include "game/run/RunServices.h"
#include "game/ui/UIController.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void PauseMenuUI::Describe(eng::TypeBuilder<PauseMenuUI>& t) {
    DescribeFrame(t);
    t.Field("resume", &PauseMenuUI::resume)
        .Field("restart", &PauseMenuUI::restart)
        .Field("shop", &PauseMenuUI::shop)
        .Field("mainMenu", &PauseMenuUI::mainMenu)
        .Field("quit", &PauseMenuUI::quit);
    t.Op("OnResume", &PauseMenuUI::OnResume)
        .Op("OnRestart", &PauseMenuUI::OnRestart)
        .Op("OnShop", &PauseMenuUI::OnShop)
        .Op("OnMainMenu", &PauseMenuUI::OnMainMenu)
        .Op("OnQuit", &PauseMenuUI::OnQuit);
}

void PauseMenuUI::Awake() {
    eng::Handle<PauseMenuUI> self = this;
    auto call = [self](void (PauseMenuUI::*op)()) {
        return [self, op]() {
            if (PauseMenuUI* menu = self.Get()) (menu->*op)();
        };
    };
    eng::Button* first = HookButton(resume, "resume", call(&PauseMenuUI::OnResume));
    LinkRing({first, HookButton(restart, "restart", call(&PauseMenuUI::OnRestart)),
              HookButton(shop, "shop", call(&PauseMenuUI::OnShop)),
              HookButton(mainMenu, "mainMenu", call(&PauseMenuUI::OnMainMenu)),
              HookButton(quit, "quit", call(&PauseMenuUI::OnQuit))},
             true);
    if (!defaultSelect) defaultSelect = first;
}

void PauseMenuUI::Start() {
    FrameUI::Start();
}

void PauseMenuUI::Update() {
    FrameUI::Update();
    if (InputController::State().listener != InputController::LISTENER_MENU) return;
    if (!InputController::GetButtonUp(InputController::BUTTON_BACK)) return;
    // Escape is both "back" and "pause". Whether the level controller runs before this menu (it has already
    // resumed, and the listener is no longer "menu") or after it (it is about to), the release is its own; a
    // resume here as well would be undone by its toggle, and the game would pause again at once.
    if (InputController::GetButtonUp(InputController::BUTTON_PAUSE) && LevelTakesPauseKey()) return;
    OnResume();
}

bool PauseMenuUI::LevelTakesPauseKey() {
    // The same conditions under which the level controller's per-frame step acts on "pause".
    const LevelController* level = LevelController::Instance();
    if (!level || !Game::Instance() || !level->IsActiveAndEnabled() || level->isAlreadyComplete) return false;
    const PlayerSpawner* spawner = level->PlayerSpawner();
    return !(spawner && spawner->IsChoosing());
}

void PauseMenuUI::OnResume() {
    if (LevelController* level = LevelController::Instance()) {
        level->SetPause(false);
        return;
    }
    // A menu without a level (a test scene): resume and close it all the same.
    if (Game* game = Game::Instance()) game->Pause(false);
    if (UIController* ui = UIController::instance()) {
        ui->OnPause(false);
    } else {
        InputController::State().listener = InputController::LISTENER_PLAYER;
    }
    SetActive(false);
}

void PauseMenuUI::OnRestart() {
    LevelController* level = LevelController::Instance();
    // A finished attempt ignores the restart; the menu stays, rather than a loading screen that never goes.
    if (!level || level->isAlreadyComplete) return;
    LoadingScreenUI::Show();
    if (Game* game = Game::Instance()) game->Pause(false);
    level->Restart(false);
}

void PauseMenuUI::OnShop() {
    LeaveLevel();
    LoadScene(Game::SCENE_SHOP);
}

void PauseMenuUI::OnMainMenu() {
    LeaveLevel();
    LoadScene(Game::SCENE_MAIN_MENU);
}

void PauseMenuUI::OnQuit() {
    LoadingScreenUI::Show();
    if (eng::Engine* engine = FindService<eng::Engine>()) engine->Quit();
}

void PauseMenuUI::LeaveLevel() {
    LoadingScreenUI::Show();
    if (Game* game = Game::Instance()) game->Pause(false);
    InputController::State().listener = InputController::LISTENER_PLAYER;
}

void PauseMenuUI::LoadScene(const char* scene) {
    if (eng::Engine* engine = RunServices().Find<eng::Engine>()) engine->scenes().LoadScene(scene);
}

} // namespace game
