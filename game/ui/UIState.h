#pragma once
// The screens' part of the run: the displays that are up (each registers itself when it wakes and leaves
// when it goes), the layout the player's device chose, the last dialog started, and the main menu's choices
// that outlive a scene.

#include "engine/core/Handle.h"
#include "game/run/RunServices.h"

#include <cstdint>
#include <memory>

namespace game {

class UIController;
class FaderUI;
class MainMenuUI;
struct DialogSO;

struct UIState {
    eng::Handle<UIController> controller;
    eng::Handle<FaderUI> fader;
    eng::Handle<MainMenuUI> mainMenu;
    // Which layout is up: kept for the whole run, so a restarted level keeps the player's device.
    bool mobileLayout = false;
    bool layoutChosen = false;
    // The dialog started last, for the whole run and across scenes; never cleared.
    std::shared_ptr<DialogSO> lastShowedDialog;
    // The developers' splash already ran in this run.
    bool developersShowed = false;
    // The slot the main menu's delete dialog asks about; -1 for none.
    std::int32_t selectedSlot = -1;
};

// This run's UIState: from the world of `component`, or for the static facades from the bound run.
inline UIState& UIStateOf(const eng::Component& component) {
    return RequireState<UIState>(component, "UIState");
}
inline UIState& BoundUIState() {
    return RequireBoundState<UIState>("UIState");
}

} // namespace game
