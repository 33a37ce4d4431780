#pragma once
// The in-level display, on the level scene's object "UI": it keeps exactly one of its panels up (the
// gameplay panel, the character choice, a dialog, the pause menu, the completion screen), runs the restart
// countdown after a death and the sequence that leads to the completion screen.
//
// Two gameplay layouts: the desktop one while keys or pads are used, the phone one (with the on-screen
// buttons) once the player touches the screen, and back again on the next key. Actors are handed relays
// (PlayerDisplay, BossDisplay) that report to both layouts, so a switch never loses a bar or an icon.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/level/ILevelDisplay.h"
#include "game/ui/CanvasUI.h"
#include "game/ui/DialogController.h"
#include "game/ui/FailedAttemptUI.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/PauseMenuUI.h"
#include "game/ui/UIPlayerRelay.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

class PlayerController;

enum class EVisiblePanel { NONE, SELECT_CHAR, GAMEPLAY, DIALOG, PAUSE_MENU, LEVEL_COMPLETE };

class UIController : public eng::Component, public ILevelDisplay {
public:
    // OBJECT_NAME, the scene object "UI", comes with ILevelDisplay.
    static constexpr const char* CANVAS_NAME = "Canvas";
    static constexpr const char* FADER_NAME = "Fader";
    static constexpr const char* SIGN_CONTAINER_NAME = "Sign Container";
    static constexpr const char* SELECT_CHAR_NAME = "SelectChar";
    static constexpr const char* SOUND_WIN = "win";
    static constexpr float RESTART_TIMEOUT = 3;
    static constexpr float FADE_DELAY = 2;
    static constexpr const char* RESTART_KEY = "hud-restart";

    // The display up now (held by the run's UIState), none outside a level.
    static UIController* instance();

    eng::Handle<game::CanvasUI> canvas;
    eng::Handle<game::GameplayUI> gameplay;
    eng::Handle<game::GameplayUI> mobilegameplay;
    eng::Handle<DialogController> dialog;
    eng::Handle<LevelCompleteUI> levelComplete;
    eng::Handle<FailedAttemptUI> failedAttempt;
    eng::Handle<eng::GameObject> selectChar;
    eng::Handle<PauseMenuUI> pauseMenu;
    // Counts down the seconds to the restart after a death; hidden the rest of the time.
    eng::Handle<eng::Text> restartCountdown;
    float restartTimeout = 0;
    std::int32_t medalsDelay = 0;
    std::int32_t newMedalsDelay = 0;
    float olevelCompleteDelay = 0;

    static void Describe(eng::TypeBuilder<UIController>& t);

    game::CanvasUI* CanvasUI() const { return canvas.Get(); }
    game::GameplayUI* GameplayUI() const { return gameplay.Get(); }
    DialogController* DialogUI() const { return dialog.Get(); }

    // What the spawner hands the character as its display, and sizes for it.
    eng::Handle<IUIPlayer> PlayerDisplay() override { return eng::Handle<IUIPlayer>(&playerRelay, this); }
    void UpdateBarSize(const PlayerController& playerController) override;
    void UpdateBarSizeFor(std::int32_t maxHP) { playerRelay.UpdateBarSizeFor(maxHP); }
    // What a boss level hands its boss; ShowBossDisplay puts the boss bar in place of the medal counter.
    eng::Handle<IUIBoss> BossDisplay() override { return eng::Handle<IUIBoss>(&bossRelay, this); }
    void ShowBossDisplay(bool show) override;

    // The medal counter of both layouts: "<count>/<the level's medal total>".
    void SetMedals(std::int32_t medals) override;
    std::int32_t Medals() const { return medals; }
    const std::string& MedalsText() const { return medalsText; }

    void HideAll();
    void ShowGameplayUI() override;
    void ShowSelectChar() override;
    void ShowDialogUI();
    void StartDialogOver();
    void FinalDialogOver();
    void OnPause(bool value) override;
    void OnPlayerDeath() override;
    // The restart countdown, shown with the seconds left while they run, hidden otherwise.
    void ShowRestartCountdown();
    void OnLevelComplete(std::int32_t medalsCount, std::int32_t newMedals, float delay) override;
    void ShowLevelResults();

    bool ShowStartDialog(const std::string& dialogPath) override;
    // Any dialog by its descriptor's path, `then` when it ends. False (and `then` is not called) when there
    // is nothing to show or the dialog is the one shown last.
    bool ShowDialogThen(const std::string& dialogPath, std::function<void()> then);

    EVisiblePanel VisiblePanel() const { return visible; }
    // The run report's name of the panel up: "gameplay", "select", "dialog", "pause", "complete", or none.
    std::optional<std::string> ScreenName() const;
    // The counts the completion screen was filled with; -1 before completion.
    std::int32_t ResultMedals() const { return resultMedals; }
    std::int32_t ResultNewMedals() const { return resultNewMedals; }

    // Which layout is up: kept for the whole run (the context's ui.mobileLayout), so a restarted level keeps
    // the player's device.
    static bool IsMobileLayout();
    void UseMobileLayout(bool mobile);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::GameObject* CanvasObject() const;
    void SetGameplayVisible(bool show);
    void DetectDevice();
    void CreateDialogController();

    eng::Handle<game::GameplayUI> desktopGameplay;
    UIPlayerRelay playerRelay;
    UIBossRelay bossRelay;
    EVisiblePanel visible = EVisiblePanel::NONE;
    std::int32_t medals = 0;
    std::string medalsText;
    std::int32_t resultMedals = -1;
    std::int32_t resultNewMedals = -1;
};

} // namespace game
