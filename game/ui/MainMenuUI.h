#pragma once
// The main menu's screens and the one place that switches between them: the main frame, the slot list, the
// level selection of a saved game, the settings and the quit and delete dialogs. Exactly one of them is up at
// a time; "back" (or Escape) leads back to the main frame, from the level selection to the slot list, and
// from the controls to the settings.

#include "game/core/SaveData.h"
#include "game/ui/ControlsUI.h"
#include "game/ui/FrameUI.h"
#include "game/ui/LanguageSelectUI.h"
#include "game/ui/LevelSelectorUI.h"
#include "game/ui/MainMenuDevelopers.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/SlotSelectUI.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace game {

class MainMenuUI : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "MainMenuUI";
    // Pads plugged in while the menu is up are looked for this often.
    static constexpr float DETECT_INTERVAL = 1;

    // The main menu up now (held by the run's UIState), none outside the menu scene.
    static MainMenuUI* instance();

    eng::Handle<MainMenuDevelopers> developers;
    eng::Handle<FrameUI> main;
    eng::Handle<FrameUI> quitConfirm;
    eng::Handle<FrameUI> deleteConfirm;
    eng::Handle<SlotSelectUI> slotSelect;
    eng::Handle<LevelSelectorUI> levelSelect;
    eng::Handle<SettingsUI> settings;
    eng::Handle<ControlsUI> controls; // reached from the settings; back leads to them
    eng::Handle<eng::EventSystem> eventSystem;
    eng::Handle<FrameUI> currentFrame;
    eng::Handle<LanguageSelectUI> languageSelect; // shows and hides itself, and the menu with it
    float t = 0;
    eng::Vec3 basePos;
    float uiDelay = 0.5f;
    bool animateUI = true;

    static void Describe(eng::TypeBuilder<MainMenuUI>& t);

    void ShowFrame(FrameUI* frame);
    // Shows `except` (selecting something in it) and hides every other screen; null hides them all.
    void HideAll(FrameUI* except);
    void Back();
    void NewGameButtonHandler();
    void ShowSlotList();
    void ShowLevelSelector(const SaveData& data);
    void SettingsButtonHandler();
    void ControlsButtonHandler();
    void CreditsButtonHandler();
    void QuitButtonHandler();
    void OnQuit();
    void ShowMainMenu();
    void ShowDeleteDialog();
    void OnSelectLanguage();

    // The screen that is up now, or null; the language selector is not one of them.
    FrameUI* VisibleFrame() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Show(FrameUI* frame);
};

} // namespace game
