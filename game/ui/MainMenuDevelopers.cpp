/*
 * Runs the splash as a small state machine driven by phase, currentLogo and hide. With no logo yet
 * it waits in black; with one it fades by LogoAlpha; once hide is set it clears the black over the
 * menu and destroys itself. NextLogo makes every move between these states and restarts phase at
 * 0.
 */
#include "game/ui/MainMenuDevelopers.h"

#include "game/run/RunServices.h"
#include "game/ui/CanvasUI.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/UIState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"

#include <utility>

namespace game {

// Gives 1 for black and 0 for clear. With a duration of 2 and fades of 0.1, moment 0.05 gives 0.5,
// moment 1 gives 0, and moment 1.95 gives 0.5 again.
float MainMenuDevelopers::LogoAlpha(float at) {
    if (at < fadeTime) return 1 - at / fadeTime;
    if (duration - at < fadeTime) return 1 - (duration - at) / fadeTime;
    return 0;
}

bool MainMenuDevelopers::AnyPress() {
    if (eng::Input::AnyKeyDown(RunServices())) return true;
    for (const eng::Touch& touch : eng::Input::Touches(RunServices()))
        if (touch.phase == eng::TouchPhase::Began) return true;
    return false;
}

void MainMenuDevelopers::Start() {
    // Once a run (the context's ui.developersShowed).
    bool& showed = UIStateOf(*this).developersShowed;
    if (showed) {
        Remove();
        return;
    }
    // An even shuffle: a sort with a comparison that answers at random would not be one, and breaks the
    // sort's own rules.
    for (int i = static_cast<int>(devLogos.size()) - 1; i > 0; --i)
        std::swap(devLogos[i], devLogos[eng::Random::Range(0, i + 1)]);
    for (auto& logo : devLogos)
        if (logo) logo->SetActive(false);
    if (mainLogo) mainLogo->SetActive(false);
    if (fader) fader->gameObject()->SetActive(true);
    SetAlpha(1);
    showed = true;
}

void MainMenuDevelopers::Update() {
    phase += eng::Time::fixedDeltaTime();
    bool pressed = AnyPress();
    if (!currentLogo && !hide) {
        SetAlpha(1);
        // phase starts at -0.5, so the black holds for half a second of counted steps unless a
        // press cuts it short.
        if (phase > 0 || pressed) NextLogo();
        return;
    }
    float alpha = LogoAlpha(phase);
    SetAlpha(alpha);
    if (hide && alpha <= 0) {
        Remove();
        return;
    }
    if (phase > duration) {
        NextLogo();
        return;
    }
    // Jumps to 1.9, where the fade to black begins. A press later than that is ignored, so it
    // cannot set the fade back.
    if (pressed && phase < duration - fadeTime) phase = duration - fadeTime;
}

void MainMenuDevelopers::NextLogo() {
    CanvasUI::SelectSomething();
    phase = 0;
    if (eng::GameObject* old = currentLogo.Get()) FindService<eng::Engine>()->world().Destroy(old);
    currentLogo.Reset();
    // Empty handles are dropped on the way to the next usable logo. mainLogoShown lets the main
    // logo through once, after the list has run out.
    while (!devLogos.empty()) {
        eng::Handle<eng::GameObject> next = devLogos.front();
        devLogos.erase(devLogos.begin());
        if (next) {
            Show(next.Get());
            return;
        }
    }
    if (!mainLogoShown && mainLogo) {
        mainLogoShown = true;
        Show(mainLogo.Get());
        return;
    }
    // phase is 0 by now and the black is opaque, so the menu comes up unseen and appears as
    // LogoAlpha falls over the first fade.
    hide = true;
    if (MainMenuUI* menu = MainMenuUI::instance()) menu->ShowMainMenu();
}

void MainMenuDevelopers::Show(eng::GameObject* logo) {
    currentLogo = logo;
    logo->SetActive(true);
    if (eng::EventSystem* events = FindService<eng::EventSystem>()) events->SetSelectedGameObject(logo);
}

void MainMenuDevelopers::SetAlpha(float alpha) {
    if (eng::Image* image = fader.Get()) image->color.a = alpha;
}

// Destroys the object this component sits on, so callers return straight afterwards.
void MainMenuDevelopers::Remove() {
    FindService<eng::Engine>()->world().Destroy(gameObject());
}

void MainMenuDevelopers::Describe(eng::TypeBuilder<MainMenuDevelopers>& t) {
    t.Field("fader", &MainMenuDevelopers::fader).Field("devLogos", &MainMenuDevelopers::devLogos);
    t.Field("mainLogo", &MainMenuDevelopers::mainLogo);
}

} // namespace game
