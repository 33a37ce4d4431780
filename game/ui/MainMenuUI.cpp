/*
 * Drives the main menu as a set of seven frames, switching by hiding the frames first and then
 * showing the wanted one. Start publishes the menu in the run's UIState, where instance() finds
 * it, and OnDestroy withdraws it. Button handlers arrive through the operations registered in
 * Describe, while Update turns Escape or the back button into Back, which picks its target from
 * the frame that is active. The language selector stands outside the seven, so Back deals with it
 * before anything else.
 */
#include "game/ui/MainMenuUI.h"

#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"
#include "game/ui/UIState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

#include <array>

namespace game {

MainMenuUI* MainMenuUI::instance() {
    return BoundUIState().mainMenu.Get();
}

void MainMenuUI::Start() {
    // Published before any frame is shown, so code that runs while the main frame comes up can
    // already reach the menu through instance().
    UIStateOf(*this).mainMenu = this;
    ShowFrame(main.Get());
    basePos = transform().LocalPosition();
    // The first start: the player picks a language before anything else.
    if (!Lang::IsChosen()) OnSelectLanguage();
}

void MainMenuUI::OnDestroy() {
    // The state may already be gone at teardown. The identity test keeps this menu from clearing
    // the entry of another one that has registered itself since.
    UIState* state = FindState<UIState>(*this);
    if (state && state->mainMenu == this) state->mainMenu.Reset();
}

void MainMenuUI::Update() {
    // While a control is being rebound, Escape or the back button may be the very input the player
    // wants to assign, so neither leaves the screen.
    const bool rebinding = InputController::State().listener == InputController::LISTENER_REBIND;
    if (!rebinding && (eng::Input::GetKeyDown(services(), SDLK_ESCAPE) ||
                       InputController::GetButtonDown(InputController::BUTTON_BACK)))
        Back();
    t += eng::Time::deltaTime(services());
    // The timer restarts from zero rather than keeping the remainder: with frames of 0.3 s,
    // detection runs at 1.2 s, then 1.2 s later, not on exact seconds.
    if (t > DETECT_INTERVAL) {
        t = 0;
        InputController::DetectInputDevice();
    }
}

void MainMenuUI::Show(FrameUI* frame) {
    if (frame) frame->SetActive(true);
}

// This is the one switch that records currentFrame; the handlers below leave it alone, so
// VisibleFrame is what tells which screen is up after them.
void MainMenuUI::ShowFrame(FrameUI* frame) {
    currentFrame = frame;
    HideAll(nullptr);
    Show(frame);
}

// Null handles are skipped, so a scene may lack some of the seven frames. The language selector is
// not in the list and stays as it is.
void MainMenuUI::HideAll(FrameUI* except) {
    const std::array<FrameUI*, 7> frames = {main.Get(),       quitConfirm.Get(), deleteConfirm.Get(),
                                            slotSelect.Get(), levelSelect.Get(), settings.Get(),
                                            controls.Get()};
    // Hide first, then show: showing selects a control, and hiding the old screen afterwards would take
    // that selection away again.
    for (FrameUI* frame : frames)
        if (frame && frame != except) frame->SetActive(false);
    Show(except);
}

// Asks the objects themselves instead of a remembered value. If several frames were active, the
// first in the list's order would win.
FrameUI* MainMenuUI::VisibleFrame() const {
    const std::array<FrameUI*, 7> frames = {main.Get(),       quitConfirm.Get(), deleteConfirm.Get(),
                                            slotSelect.Get(), levelSelect.Get(), settings.Get(),
                                            controls.Get()};
    for (FrameUI* frame : frames)
        if (frame && frame->gameObject()->ActiveSelf()) return frame;
    return nullptr;
}

void MainMenuUI::Back() {
    // Back closes the language selector once a language was ever chosen; on the first start there is
    // nothing to go back to, so the choice has to be made.
    if (LanguageSelectUI* selector = languageSelect.Get(); selector && selector->gameObject()->ActiveSelf()) {
        if (!Lang::IsChosen()) return;
        selector->Hide();
        ShowMainMenu();
        return;
    }
    // Only two screens have a parent other than the main frame: levels go to the slots and
    // controls to the settings. Everything else, including the main frame itself, ends at the main
    // frame.
    LevelSelectorUI* levels = levelSelect.Get();
    ControlsUI* controlsScreen = controls.Get();
    if (levels && levels->gameObject()->ActiveSelf())
        HideAll(slotSelect.Get());
    else if (controlsScreen && controlsScreen->gameObject()->ActiveSelf())
        HideAll(settings.Get());
    else
        HideAll(main.Get());
}

void MainMenuUI::NewGameButtonHandler() {
    ShowSlotList();
}

void MainMenuUI::ShowSlotList() {
    HideAll(nullptr);
    Show(slotSelect.Get());
    // The list is filled on each visit, after its frame has been activated.
    if (SlotSelectUI* list = slotSelect.Get()) list->Init();
}

void MainMenuUI::ShowLevelSelector(const SaveData& data) {
    HideAll(nullptr);
    if (LevelSelectorUI* levels = levelSelect.Get()) {
        // Filled from the chosen save before it is shown, so the frame never comes up with the
        // levels of another slot.
        levels->Init(data);
        Show(levels);
    }
}

void MainMenuUI::SettingsButtonHandler() {
    HideAll(nullptr);
    Show(settings.Get());
}

void MainMenuUI::ControlsButtonHandler() {
    HideAll(nullptr);
    Show(controls.Get());
}

void MainMenuUI::CreditsButtonHandler() {
    // The loading screen goes up first because the scene loads asynchronously and the menu would
    // otherwise stay in view meanwhile.
    LoadingScreenUI::Show();
    FindService<eng::Engine>()->scenes().LoadSceneAsync(Game::SCENE_CREDITS);
}

void MainMenuUI::QuitButtonHandler() {
    HideAll(nullptr);
    Show(quitConfirm.Get());
}

void MainMenuUI::OnQuit() {
    FindService<eng::Engine>()->Quit();
}

void MainMenuUI::ShowMainMenu() {
    HideAll(nullptr);
    Show(main.Get());
}

void MainMenuUI::ShowDeleteDialog() {
    HideAll(nullptr);
    Show(deleteConfirm.Get());
}

// Opens over whatever is up: no frame is hidden here.
void MainMenuUI::OnSelectLanguage() {
    if (LanguageSelectUI* selector = languageSelect.Get()) selector->Show();
}

void MainMenuUI::Describe(eng::TypeBuilder<MainMenuUI>& t) {
    t.Field("developers", &MainMenuUI::developers).Field("main", &MainMenuUI::main);
    t.Field("quitConfirm", &MainMenuUI::quitConfirm).Field("deleteConfirm", &MainMenuUI::deleteConfirm);
    t.Field("slotSelect", &MainMenuUI::slotSelect).Field("levelSelect", &MainMenuUI::levelSelect);
    t.Field("settings", &MainMenuUI::settings).Field("eventSystem", &MainMenuUI::eventSystem);
    t.Field("languageSelect", &MainMenuUI::languageSelect).Field("controls", &MainMenuUI::controls);
    t.Field("uiDelay", &MainMenuUI::uiDelay).Field("animateUI", &MainMenuUI::animateUI);
    t.Op("Back", &MainMenuUI::Back).Op("NewGameButtonHandler", &MainMenuUI::NewGameButtonHandler);
    t.Op("ShowSlotList", &MainMenuUI::ShowSlotList)
        .Op("SettingsButtonHandler", &MainMenuUI::SettingsButtonHandler);
    t.Op("CreditsButtonHandler", &MainMenuUI::CreditsButtonHandler)
        .Op("ControlsButtonHandler", &MainMenuUI::ControlsButtonHandler);
    t.Op("QuitButtonHandler", &MainMenuUI::QuitButtonHandler).Op("OnQuit", &MainMenuUI::OnQuit);
    t.Op("ShowMainMenu", &MainMenuUI::ShowMainMenu).Op("ShowDeleteDialog", &MainMenuUI::ShowDeleteDialog);
    t.Op("OnSelectLanguage", &MainMenuUI::OnSelectLanguage);
}

} // namespace game
