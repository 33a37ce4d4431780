#include "game/ui/UIController.h"

#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/input/InputController.h"
#include "game/level/LevelController.h"

namespace game {

UIController* UIController::instance = nullptr;

namespace {
constexpr const char* SOUND_WIN = "win";
}

void UIController::Describe(eng::TypeBuilder<UIController>& t) {
    t.Field("restartTimeout", &UIController::restartTimeout);
    t.Op("ShowGameplayUI", &UIController::ShowGameplayUI);
    t.Op("ShowSelectChar", &UIController::ShowSelectChar);
    t.Op("OnPause", &UIController::OnPause);
}

void UIController::Awake() {
    // Known from creation, so a level made in the same frame as the scene finds its display.
    instance = this;
}

void UIController::Start() {
    instance = this;
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIController::SetMedals(std::int32_t count) {
    medals = count;
    LevelController* level = LevelController::Instance();
    std::int32_t total = level && level->levelSO ? level->levelSO->medals : 0;
    medalsText = std::to_string(count) + "/" + std::to_string(total);
}

void UIController::HideAll() {
    visible = EVisiblePanel::NONE;
}

void UIController::ShowSelectChar() {
    HideAll();
    visible = EVisiblePanel::SELECT_CHAR;
}

void UIController::ShowGameplayUI() {
    HideAll();
    visible = EVisiblePanel::GAMEPLAY;
}

void UIController::OnPause(bool value) {
    HideAll();
    if (value) {
        InputController::listener = InputController::LISTENER_MENU;
        visible = EVisiblePanel::PAUSE_MENU;
    } else {
        InputController::listener = InputController::LISTENER_PLAYER;
        visible = EVisiblePanel::GAMEPLAY;
    }
}

void UIController::OnPlayerDeath() {
    restartTimeout = RESTART_TIMEOUT;
}

void UIController::OnLevelComplete(std::int32_t medalsCount, std::int32_t newMedals, float delay) {
    HideAll();
    if (delay > 0) {
        medalsDelay = medalsCount;
        newMedalsDelay = newMedals;
        olevelCompleteDelay = delay;
        return;
    }
    resultMedals = medalsCount;
    resultNewMedals = newMedals;
    // The closing dialog comes before the results once the dialog controller exists.
    ShowLevelResults();
}

void UIController::ShowLevelResults() {
    AudioController::PlaySound(SOUND_WIN, 0.5f, 1);
    AudioController::MuffleMusic(0.01f, 3, 5);
    visible = EVisiblePanel::LEVEL_COMPLETE;
}

void UIController::Update() {
    // Presentation countdowns: they run on during pause, one physics step per frame.
    float step = eng::Time::fixedDeltaTime();
    if (restartTimeout > 0) {
        restartTimeout -= step;
        if (restartTimeout <= 0) {
            restartTimeout = 0;
            if (LevelController* level = LevelController::Instance()) level->Restart(true);
        }
    }
    if (olevelCompleteDelay > 0) {
        olevelCompleteDelay -= step;
        if (olevelCompleteDelay <= 0) {
            olevelCompleteDelay = 0;
            OnLevelComplete(medalsDelay, newMedalsDelay, 0);
        }
    }
}

} // namespace game
