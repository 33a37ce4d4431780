#pragma once
// What the level asks of its display (the in-level HUD and screens on the scene object "UI"): the medal
// counter, the panels it switches between, and the relays actors report through. The level knows its display
// by this alone, so it needs nothing of the interface folder above it; UIController implements it.

#include "game/actors/IUIBoss.h"
#include "game/actors/IUIPlayer.h"

#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

namespace game {

class PlayerController;

class ILevelDisplay {
public:
    // The scene object that carries the display.
    static constexpr const char* OBJECT_NAME = "UI";

    virtual ~ILevelDisplay() = default;

    virtual void SetMedals(std::int32_t medals) = 0;
    // The level's opening dialog (a dialog descriptor's path, "" for none), then the character choice.
    // False when there is nothing to show or the dialog was the last one shown: the caller opens the choice.
    virtual bool ShowStartDialog(const std::string& dialogPath) = 0;
    virtual void ShowSelectChar() = 0;
    virtual void ShowGameplayUI() = 0;
    virtual void OnPause(bool value) = 0;
    virtual void OnPlayerDeath() = 0;
    virtual void OnLevelComplete(std::int32_t medalsCount, std::int32_t newMedals, float delay) = 0;

    // What the spawner hands the character as its display, and sizes for it.
    virtual eng::Handle<IUIPlayer> PlayerDisplay() = 0;
    virtual void UpdateBarSize(const PlayerController& playerController) = 0;
    // What a boss level hands its boss; ShowBossDisplay puts the boss bar in place of the medal counter.
    virtual eng::Handle<IUIBoss> BossDisplay() = 0;
    virtual void ShowBossDisplay(bool show) = 0;
};

} // namespace game
