#include "game/input/UIMobileButtonInput.h"

#include "game/input/InputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void UIMobileButtonInput::Describe(eng::TypeBuilder<UIMobileButtonInput>& t) {
    t.Field("input", &UIMobileButtonInput::input)
        .Field("pressedSprite", &UIMobileButtonInput::pressedSprite)
        .Op("SetButton", &UIMobileButtonInput::SetButton);
}

void UIMobileButtonInput::SetButton(bool flag) {
    switch (input) {
    case EMobileInput::jump:
        InputController::IS_JUMP = flag;
        break;
    case EMobileInput::fire:
        InputController::IS_FIRE = flag;
        break;
    case EMobileInput::left:
        InputController::IS_LEFT = flag;
        break;
    case EMobileInput::right:
        InputController::IS_RIGHT = flag;
        break;
    }
}

void UIMobileButtonInput::OnPointerDown(const eng::PointerEventData&) {
    ++heldPointers;
    pulseFrame = eng::Time::frameCount();
    SetButton(true);
    ShowPressed();
}

void UIMobileButtonInput::OnPointerUp(const eng::PointerEventData&) {
    if (heldPointers > 0) --heldPointers;
    ShowPressed();
    // Another finger still on a direction keeps it held.
    if (heldPointers > 0) return;
    // A pulse is cleared by the next frame's step, so that a tap shorter than a frame is still read.
    if (IsPulse() && pulseFrame == eng::Time::frameCount()) return;
    SetButton(false);
}

void UIMobileButtonInput::Update() {
    if (IsPulse() && pulseFrame >= 0 && pulseFrame < eng::Time::frameCount()) {
        SetButton(false);
        pulseFrame = -1;
    }
}

void UIMobileButtonInput::OnDisable() {
    heldPointers = 0;
    pulseFrame = -1;
    SetButton(false);
    ShowPressed();
}

void UIMobileButtonInput::ShowPressed() {
    if (pressedSprite.empty()) return;
    if (eng::Image* image = gameObject()->GetComponent<eng::Image>())
        image->SetOverrideSprite(heldPointers > 0 ? pressedSprite : std::string());
}

void UIMobileButtonInput::OnDestroy() {
    SetButton(false);
}

} // namespace game
