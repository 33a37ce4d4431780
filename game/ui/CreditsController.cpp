/*
 * Sets the sound for the credits, then polls for a fresh press each frame; the first one sets the
 * leaving flag, raises the loading screen and asks for the main menu.
 */
#include "game/ui/CreditsController.h"

#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void CreditsController::Start() {
    AudioController::LoopMusic(MUSIC, MUSIC_VOLUME);
    AudioController::StopAmbient();
}

bool CreditsController::AnyPress() const {
    // Presses, not holds: what was held on entering has to go up and down again.
    if (eng::Input::AnyKeyDown(services())) return true;
    for (const eng::Touch& touch : eng::Input::Touches(services()))
        if (touch.phase == eng::TouchPhase::Began) return true;
    return false;
}

void CreditsController::Update() {
    // The flag is never cleared, so presses made while the menu loads do not request it again.
    if (leaving || !AnyPress()) return;
    leaving = true;
    LoadingScreenUI::Show();
    if (auto* engine = FindService<eng::Engine>()) engine->scenes().LoadScene(Game::SCENE_MAIN_MENU);
}

} // namespace game
