#include "game/ui/FailedAttemptUI.h"

#include "game/core/Game.h"
#include "game/input/InputController.h"
#include "game/level/LevelController.h"
#include "game/ui/LevelScreensTypes.h"
#include "game/ui/LoadingScreenUI.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void FailedAttemptUI::Describe(eng::TypeBuilder<FailedAttemptUI>& t) {
    DescribeFrame(t);
    t.Op("Show", &FailedAttemptUI::Show)
        .Op("OnRetry", &FailedAttemptUI::OnRetry)
        .Op("OnMainMenu", &FailedAttemptUI::OnMainMenu);
}

void FailedAttemptUI::Awake() {
    eng::Handle<FailedAttemptUI> self = this;
    auto call = [self](void (FailedAttemptUI::*op)()) {
        return [self, op]() {
            if (FailedAttemptUI* panel = self.Get()) (panel->*op)();
        };
    };
    eng::Button* retry = level_screens::HookButton(*this, RETRY_BUTTON, call(&FailedAttemptUI::OnRetry));
    eng::Button* menu =
        level_screens::HookButton(*this, MAIN_MENU_BUTTON, call(&FailedAttemptUI::OnMainMenu));
    level_screens::LinkRing({retry, menu}, false);
    if (!defaultSelect) defaultSelect = retry;
}

void FailedAttemptUI::Start() {
    FrameUI::Start();
}

void FailedAttemptUI::Update() {
    FrameUI::Update();
}

void FailedAttemptUI::Show() {
    SetActive(true);
}

void FailedAttemptUI::OnRetry() {
    if (Game* game = Game::Instance()) game->Pause(false);
    // The attempt has failed, so it has ended: only a forced restart goes through.
    if (LevelController* level = LevelController::Instance()) {
        level->Restart(true);
    } else if (Game* game = Game::Instance()) {
        game->RestartLevel();
    }
}

void FailedAttemptUI::OnMainMenu() {
    LoadingScreenUI::Show();
    if (Game* game = Game::Instance()) game->Pause(false);
    InputController::listener = InputController::LISTENER_PLAYER;
    if (eng::Engine* engine = FindService<eng::Engine>()) engine->scenes().LoadScene(Game::SCENE_MAIN_MENU);
}

} // namespace game
