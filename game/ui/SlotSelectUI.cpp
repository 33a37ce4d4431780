/*
 * Numbers the slot entries by their place in the list, and handles deletion in two steps: a button
 * opens the main menu's dialog, and OnDeleteSelected removes the slot and shows the list again.
 */
#include "game/ui/SlotSelectUI.h"

#include "game/core/PlayerData.h"
#include "game/input/InputController.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/UIState.h"

namespace game {

void SlotSelectUI::Start() {
    FrameUI::Start();
    Init();
}

void SlotSelectUI::Update() {
    // The frame's care too, so a click beside the entries never leaves the list without a selection.
    FrameUI::Update();
    if (!InputController::GetButtonDown(InputController::BUTTON_EXTRA)) return;
    if (MainMenuUI* menu = MainMenuUI::instance()) menu->ShowDeleteDialog();
}

void SlotSelectUI::Init() {
    // An empty handle still uses up its index, so the entries after it keep their slot numbers.
    for (size_t i = 0; i < slots.size(); ++i)
        if (SlotUI* entry = slots[i].Get()) entry->Init(static_cast<std::int32_t>(i));
}

void SlotSelectUI::OnDeleteSelected() {
    PlayerData::Delete(UIStateOf(*this).selectedSlot);
    if (MainMenuUI* menu = MainMenuUI::instance()) menu->ShowSlotList();
}

void SlotSelectUI::Describe(eng::TypeBuilder<SlotSelectUI>& t) {
    DescribeFrame(t);
    t.Field("slots", &SlotSelectUI::slots);
    t.Op("Init", &SlotSelectUI::Init).Op("OnDeleteSelected", &SlotSelectUI::OnDeleteSelected);
}

} // namespace game
