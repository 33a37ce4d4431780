#pragma once
// One save slot in the slot list: its title ("Slot 2", with a green "NG+" once the chain was finished), the
// mission it would continue, how far it got, and a delete button. Clicking it continues the saved game (the
// level selection opens) or, on an empty slot, starts a new game there.

#include "game/core/PlayerData.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

class SlotUI : public eng::Component, public eng::ISelectHandler, public eng::IDeselectHandler {
public:
    static constexpr const char* KEY_SLOT = "slot";
    static constexpr const char* KEY_NO_MISSION = "no-mission-available";
    static constexpr const char* NUMBER_PLACEHOLDER = "(number)";
    static constexpr const char* NG_PLUS_MARK = "   <color=#3f9>NG+</color>";
    // With its delete button beside it the entry is narrower, so both fit the list's column.
    static constexpr float WIDTH_WITH_DELETE = 500;
    static constexpr float WIDTH_ALONE = 675;

    eng::Handle<eng::Text> title;
    eng::Handle<eng::Text> mission;
    eng::Handle<eng::Text> progress;
    eng::Handle<eng::Text> nullProgress;
    eng::Handle<eng::GameObject> deleteButton;
    PlayerData data; // this slot's record, read for showing only
    std::int32_t slot = 0;

    static void Describe(eng::TypeBuilder<SlotUI>& t);

    // Reads the slot's record and fills the entry's texts.
    void Init(std::int32_t slotNumber);
    void OnClick();
    void OnDelete();
    void ShowRemoveButton();
    void HideRemoveButton();
    void OnSelect() override;
    void OnDeselect() override;

    // The progress text of a record: its progress in whole percent, halves to even ("12%" for 0.125).
    static std::string ProgressText(float progress);

protected:
    void Start() override;

private:
    void SetWidth(float width);
    bool clickHooked = false;
    bool initialised = false;
};

} // namespace game
