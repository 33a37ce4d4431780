/*
 * Wires the two choices of a failed attempt, retry and main menu, to their handlers on top of
 * FrameUI's selection handling. Awake hooks the buttons, Show brings the frame up, and a click
 * ends in OnRetry or OnMainMenu. Both handlers unpause the game before they restart or leave the
 * level.
 */
#include "game/ui/FailedAttemptUI.h"

#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"
#include "game/input/InputController.h"
#include "game/level/LevelController.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void FailedAttemptUI::Describe(eng::TypeBuilder<FailedAttemptUI>& t) {
    DescribeFrame(t);
    t.Field("retry", &FailedAttemptUI::retry).Field("mainMenu", &FailedAttemptUI::mainMenu);
    t.Op("Show", &FailedAttemptUI::Show)
        .Op("OnRetry", &FailedAttemptUI::OnRetry)
        .Op("OnMainMenu", &FailedAttemptUI::OnMainMenu);
}

void FailedAttemptUI::Awake() {
    eng::Handle<FailedAttemptUI> self = this;
    // Each click goes through a handle instead of a raw pointer, so a callback that finds no panel
    // behind it does nothing.
    auto call = [self](void (FailedAttemptUI::*op)()) {
        return [self, op]() {
            if (FailedAttemptUI* panel = self.Get()) (panel->*op)();
        };
    };
    eng::Button* first = HookButton(retry, "retry", call(&FailedAttemptUI::OnRetry));
    LinkRing({first, HookButton(mainMenu, "mainMenu", call(&FailedAttemptUI::OnMainMenu))}, false);
    // A default already set by the template wins. If the retry button is missing, `first` is null
    // and the default stays empty.
    if (!defaultSelect) defaultSelect = first;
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
        // Reached only when there is no level controller to restart.
        game->RestartLevel();
    }
}

void FailedAttemptUI::OnMainMenu() {
    LoadingScreenUI::Show();
    if (Game* game = Game::Instance()) game->Pause(false);
    // The listener is kept in InputController's state, not in this panel, so it is handed back to
    // the player before the scene changes.
    InputController::State().listener = InputController::LISTENER_PLAYER;
    if (eng::Engine* engine = FindService<eng::Engine>()) engine->scenes().LoadScene(Game::SCENE_MAIN_MENU);
}

} // namespace game
