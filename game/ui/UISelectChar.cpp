#include "game/ui/UISelectChar.h"

#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"
#include "game/ui/UIController.h"

#include "engine/input/Input.h"

namespace game {

void UISelectChar::Describe(eng::TypeBuilder<UISelectChar>& t) {
    t.Field("hint", &UISelectChar::hint)
        .Field("hintNoSelect", &UISelectChar::hintNoSelect)
        .Field("hintMobile", &UISelectChar::hintMobile)
        .Field("hintNoSelectMobile", &UISelectChar::hintNoSelectMobile);
    t.Op("PrevChar", &UISelectChar::PrevChar)
        .Op("NextChar", &UISelectChar::NextChar)
        .Op("SelectChar", &UISelectChar::SelectChar);
}

PlayerSpawner* UISelectChar::Spawner() {
    LevelController* level = LevelController::Instance();
    PlayerSpawner* spawner = level ? level->PlayerSpawner() : nullptr;
    // While a switch runs the choice takes no input, from the buttons no more than from the keys: a choice
    // ended mid-switch would reopen when the next character appears, in the middle of play.
    return spawner && spawner->isSelectChar ? spawner : nullptr;
}

void UISelectChar::PrevChar() {
    if (PlayerSpawner* spawner = Spawner()) spawner->PrevChar();
}
void UISelectChar::NextChar() {
    if (PlayerSpawner* spawner = Spawner()) spawner->NextChar();
}
void UISelectChar::SelectChar() {
    if (PlayerSpawner* spawner = Spawner()) spawner->OnCharSelected();
}

void UISelectChar::Start() {
    TryInit();
}

void UISelectChar::Update() {
    if (!inited) {
        TryInit();
        return;
    }
    FollowInputMode();
}

bool UISelectChar::TryInit() {
    LevelController* level = LevelController::Instance();
    if (!level || !level->levelSO) return false;
    singleCharacter = level->levelSO->characters.size() < 2;
    // The display remembers the layout across restarts; a phone player keeps the phone's hints without
    // touching the screen again.
    phoneHints = eng::Input::TouchCount(services()) > 0 || UIController::IsMobileLayout();
    ShowHints();
    inited = true;
    return true;
}

void UISelectChar::FollowInputMode() {
    bool phone = phoneHints;
    if (eng::Input::TouchCount(services()) > 0)
        phone = true;
    else if (eng::Input::AnyKeyDown(services()))
        phone = false;
    if (phone == phoneHints) return;
    phoneHints = phone;
    ShowHints();
}

void UISelectChar::ShowHints() {
    eng::GameObject* shown = phoneHints ? (singleCharacter ? hintNoSelectMobile.Get() : hintMobile.Get())
                                        : (singleCharacter ? hintNoSelect.Get() : hint.Get());
    for (eng::GameObject* h : {hint.Get(), hintNoSelect.Get(), hintMobile.Get(), hintNoSelectMobile.Get()})
        if (h) h->SetActive(h == shown);
}

} // namespace game
