#include "game/ui/SlotUI.h"

#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"
#include "game/lang/Lang.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/UIState.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {
namespace {

void Show(const eng::Handle<eng::Text>& text, bool shown) {
    if (eng::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

void SetText(const eng::Handle<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get()) t->SetText(std::move(value));
}

} // namespace

std::string SlotUI::ProgressText(float fraction) {
    // lrint rounds in the default mode, to nearest with halves to the even neighbour.
    long percent = std::lrint(static_cast<double>(fraction) * 100.0);
    return std::to_string(percent) + "%";
}

void SlotUI::Start() {
    if (auto* button = gameObject()->GetComponent<eng::Button>(); button && !clickHooked) {
        eng::Handle<SlotUI> self(this);
        button->onClicked.Add([self] {
            if (SlotUI* entry = self.Get()) entry->OnClick();
        });
        clickHooked = true;
    }
    // The list fills its entries on its own first frame, which comes before theirs; an entry already filled
    // keeps what its record decided, or an empty slot would show a delete button.
    if (!initialised) ShowRemoveButton();
}

void SlotUI::Init(std::int32_t slotNumber) {
    initialised = true;
    slot = slotNumber;
    data = PlayerData();
    data.Load(slot);
    std::string titleText = Lang::Get(KEY_SLOT, NUMBER_PLACEHOLDER, slot + 1);

    const SaveData* record = data.SaveData();
    if (!record) {
        Show(progress, false);
        Show(nullProgress, true);
        auto first = Game::FirstLevel();
        SetText(mission, first ? first->title() : "");
        SetText(title, titleText);
        HideRemoveButton();
        return;
    }
    Show(progress, true);
    Show(nullProgress, false);
    SetText(progress, ProgressText(record->progress()));
    auto level = record->lastAvaliableLevel();
    SetText(mission, level ? level->title() : Lang::Get(KEY_NO_MISSION));
    if (record->stage > 0) titleText += NG_PLUS_MARK;
    SetText(title, titleText);
}

void SlotUI::OnClick() {
    Game* game = Game::Instance();
    if (!game) return;
    if (data.SaveData()) {
        game->PlayerData().Load(slot);
        if (MainMenuUI* menu = MainMenuUI::instance()) {
            if (const SaveData* record = game->PlayerData().SaveData()) menu->ShowLevelSelector(*record);
        }
        return;
    }
    LoadingScreenUI::Show();
    game->StartNewGame(slot);
}

void SlotUI::OnDelete() {
    // A pointer can reach this button without ever selecting the entry; the dialog must still act on the
    // slot whose button was pressed, not on whichever entry was selected last.
    UIStateOf(*this).selectedSlot = slot;
    if (MainMenuUI* menu = MainMenuUI::instance()) menu->ShowDeleteDialog();
}

void SlotUI::ShowRemoveButton() {
    if (deleteButton) deleteButton->SetActive(true);
    SetWidth(WIDTH_WITH_DELETE);
}

void SlotUI::HideRemoveButton() {
    if (deleteButton) deleteButton->SetActive(false);
    SetWidth(WIDTH_ALONE);
}

void SlotUI::OnSelect() {
    // The slot of the entry that last took the selection outlives the scene, so the list reopened later
    // still knows it.
    UIStateOf(*this).selectedSlot = slot;
}

void SlotUI::OnDeselect() {}

void SlotUI::SetWidth(float width) {
    if (auto* rect = gameObject()->GetComponent<eng::RectTransform>()) rect->sizeDelta.x = width;
}

void SlotUI::Describe(eng::TypeBuilder<SlotUI>& t) {
    t.Field("title", &SlotUI::title).Field("mission", &SlotUI::mission);
    t.Field("progress", &SlotUI::progress).Field("nullProgress", &SlotUI::nullProgress);
    t.Field("deleteButton", &SlotUI::deleteButton).Field("slot", &SlotUI::slot);
    t.Op("Init", &SlotUI::Init).Op("OnClick", &SlotUI::OnClick).Op("OnDelete", &SlotUI::OnDelete);
    t.Op("ShowRemoveButton", &SlotUI::ShowRemoveButton).Op("HideRemoveButton", &SlotUI::HideRemoveButton);
}

} // namespace game
