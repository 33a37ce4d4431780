/*
 * Polls keys and touches each frame until the first new press, then shows the loading screen and
 * asks for the main menu scene.
 */
#include "game/ui/CreditsPlaceholder.h"

#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void CreditsPlaceholder::Update() {
    // Later presses must not ask for the scene again.
    if (leaving) return;
    bool touched = false;
    for (const eng::Touch& touch : eng::Input::Touches(services()))
        touched = touched || touch.phase == eng::TouchPhase::Began;
    if (!eng::Input::AnyKeyDown(services()) && !touched) return;
    leaving = true;
    LoadingScreenUI::Show();
    FindService<eng::Engine>()->scenes().LoadScene(Game::SCENE_MAIN_MENU);
}

} // namespace game
