/*
 * Fills the two labels once, then lets a countdown run out and leaves for the main menu on the
 * first press after it.
 */
#include "game/ui/ShopPlaceholder.h"

#include "game/core/Game.h"
#include "game/lang/Lang.h"
#include "game/run/RunServices.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game {

void ShopPlaceholder::Describe(eng::TypeBuilder<ShopPlaceholder>& t) {
    t.Field("title", &ShopPlaceholder::title)
        .Field("hint", &ShopPlaceholder::hint)
        .Field("ignoreInputFor", &ShopPlaceholder::ignoreInputFor)
        .Op("BackToMenu", &ShopPlaceholder::BackToMenu);
}

void ShopPlaceholder::Start() {
    if (title) title->SetText(Lang::Get(KEY_TITLE));
    if (hint) hint->SetText(Lang::Get(KEY_HINT));
}

void ShopPlaceholder::Update() {
    // Counted in steps, not scaled time: a shop reached from a paused level may still find time stopped.
    if (ignoreInputFor > 0) {
        // The step that takes the count to zero or below still returns, so input is first read on
        // the update after it.
        ignoreInputFor -= eng::Time::fixedDeltaTime();
        return;
    }
    if (AnyPress()) BackToMenu();
}

bool ShopPlaceholder::AnyPress() {
    if (eng::Input::AnyKeyDown(RunServices())) return true;
    // Only a touch that begins now counts, so a finger still resting on the screen does not close
    // the shop.
    for (const eng::Touch& touch : eng::Input::Touches(RunServices()))
        if (touch.phase == eng::TouchPhase::Began) return true;
    return false;
}

void ShopPlaceholder::BackToMenu() {
    if (leaving) return;
    // Set before the load is requested, so a second call cannot request it again.
    leaving = true;
    if (Game* game = Game::Instance()) game->Pause(false);
    if (eng::Engine* engine = FindService<eng::Engine>()) engine->scenes().LoadScene(Game::SCENE_MAIN_MENU);
}

} // namespace game
