/*
 * Answers failed scene loads, either by going back to the main menu or by putting up a full-screen
 * error text. A failure of any scene but the main menu is logged and the menu is loaded, unless it
 * is already the active scene; a failure of the menu itself fills errorScreen. That string is the
 * state the rest depends on: once it is non-empty, the overlay draws it, further failures are
 * ignored and BeginFrame quits on any key.
 */
#include "game/core/SceneFallback.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Game.h"
#include "game/lang/Lang.h"
#include "game/run/RunServices.h"

namespace game {
namespace {

// The file a load error names: the text before its first ": ", or all of it.
std::string FileOf(const std::string& why) {
    // The space is part of the separator, so the colon of a path such as "C:/a.json" does not cut
    // the name short.
    const std::size_t colon = why.find(": ");
    return colon == std::string::npos ? why : why.substr(0, colon);
}

std::string BrokenText(const std::string& file) {
    const LangState* lang = RunServices().Find<LangState>(); // none before a run is attached
    std::string text = lang && lang->locale
                           ? Lang::Get(SceneFallback::KEY_BROKEN)
                           : "(file) is broken, so the game cannot go on. Press any key to quit.";
    // A translation that lacks the placeholder still names the file: "Broken" becomes "Broken
    // (a.json)".
    const std::size_t at = text.find(SceneFallback::FILE_PLACEHOLDER);
    if (at != std::string::npos)
        text.replace(at, std::string(SceneFallback::FILE_PLACEHOLDER).size(), file);
    else
        text += " (" + file + ")";
    return text;
}

} // namespace

SceneFallback::SceneFallback(eng::Engine& e, eng::RenderSystem& r, eng::InputSystem& i)
    : engine(e), render(r), input(i), drawn(e.resources().Root()) {
    subscription = engine.scenes().loadFailed.Add(
        [this](const std::string& scene, const std::string& why) { Failed(scene, why); });
    overlay = render.AddOverlay(
        [this](SDL_Renderer* renderer, int w, int h) { drawn.Draw(renderer, w, h, errorScreen, true); },
        OVERLAY_ORDER);
}

SceneFallback::~SceneFallback() {
    // Both callbacks capture this, so they have to be removed before the object goes; the engine
    // and the render system must outlive it.
    engine.scenes().loadFailed.Remove(subscription);
    render.RemoveOverlay(overlay);
}

void SceneFallback::Failed(const std::string& scene, const std::string& why) {
    if (!errorScreen.empty()) return;
    if (scene != Game::SCENE_MAIN_MENU) {
        // From the main menu itself (its credits, say) the menu simply stays.
        const bool onMenu = engine.scenes().ActiveSceneName() == Game::SCENE_MAIN_MENU;
        eng::Log::Error("the scene \"" + scene + "\" cannot be loaded (" + why + ")" +
                        (onMenu ? "; the main menu stays" : "; back to the main menu"));
        if (!onMenu) engine.scenes().LoadScene(Game::SCENE_MAIN_MENU);
        return;
    }
    ShowErrorScreen(scene, why);
}

void SceneFallback::ShowErrorScreen(const std::string& scene, const std::string& why) {
    // Checked here too because callers can come in without passing through Failed; the first
    // failure's text is kept.
    if (!errorScreen.empty()) return;
    errorScreen = BrokenText(FileOf(why)) + "\n\n" + why;
    eng::Log::Error("the scene \"" + scene + "\" cannot be loaded (" + why +
                    ") and there is nowhere to go back to; showing the error screen");
}

void SceneFallback::BeginFrame() {
    if (!errorScreen.empty() && input.AnyKeyDown()) engine.Quit();
}

} // namespace game
