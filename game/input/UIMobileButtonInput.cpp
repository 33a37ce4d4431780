/*
 * Turns pointer presses on an on-screen button into one flag of the run's shared InputState. A
 * press raises the flag for the button's role; a release, the next frame's Update or disabling the
 * button lowers it. The number of pointers held and the frame of the last press decide which of
 * these applies.
 */
#include "game/input/UIMobileButtonInput.h"

#include "game/input/InputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void UIMobileButtonInput::Describe(eng::TypeBuilder<UIMobileButtonInput>& t) {
    t.Field("input", &UIMobileButtonInput::input)
        .Field("pressedSprite", &UIMobileButtonInput::pressedSprite)
        .Field("icon", &UIMobileButtonInput::icon)
        .Field("iconSheet", &UIMobileButtonInput::iconSheet)
        .Op("SetButton", &UIMobileButtonInput::SetButton);
}

const char* UIMobileButtonInput::IconFrame(EMobileInput role) {
    switch (role) {
    case EMobileInput::jump:
        return "jump";
    case EMobileInput::fire:
        return "fire";
    case EMobileInput::left:
        return "arrow-left";
    case EMobileInput::right:
        return "arrow-right";
    }
    // Reached only by a value outside the four roles, which then gets the jump frame.
    return "jump";
}

void UIMobileButtonInput::Start() {
    if (!icon)
        if (eng::Transform* child = gameObject()->transform().Find(ICON_CHILD))
            icon = child->gameObject()->GetComponent<eng::Image>();
    eng::Image* image = icon.Get();
    if (image && !iconSheet.empty()) image->sprite = iconSheet + "#" + IconFrame(input);
}

void UIMobileButtonInput::SetButton(bool flag) {
    switch (input) {
    case EMobileInput::jump:
        InputController::State().IS_JUMP = flag;
        break;
    case EMobileInput::fire:
        InputController::State().IS_FIRE = flag;
        break;
    case EMobileInput::left:
        InputController::State().IS_LEFT = flag;
        break;
    case EMobileInput::right:
        InputController::State().IS_RIGHT = flag;
        break;
    }
}

void UIMobileButtonInput::OnPointerDown(const eng::PointerEventData&) {
    ++heldPointers;
    pulseFrame = eng::Time::frameCount(services());
    SetButton(true);
    ShowPressed();
}

// The count stops at 0, so a release that comes after OnDisable has reset it cannot make it
// negative.
void UIMobileButtonInput::OnPointerUp(const eng::PointerEventData&) {
    if (heldPointers > 0) --heldPointers;
    ShowPressed();
    // Another finger still on a direction keeps it held.
    if (heldPointers > 0) return;
    // A pulse is cleared by the next frame's step, so that a tap shorter than a frame is still read.
    if (IsPulse() && pulseFrame == eng::Time::frameCount(services())) return;
    SetButton(false);
}

// A press in frame 100 stores 100: Update leaves the flag up while the frame is still 100 and
// lowers it at 101. Going back to -1 makes that happen once per press, so a finger kept down on
// jump gives no second pulse.
void UIMobileButtonInput::Update() {
    if (IsPulse() && pulseFrame >= 0 && pulseFrame < eng::Time::frameCount(services())) {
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

// Reads heldPointers, so callers must change the count before calling this.
void UIMobileButtonInput::ShowPressed() {
    if (pressedSprite.empty()) return;
    if (eng::Image* image = gameObject()->GetComponent<eng::Image>())
        image->SetOverrideSprite(heldPointers > 0 ? pressedSprite : std::string());
}

void UIMobileButtonInput::OnDestroy() {
    SetButton(false);
}

} // namespace game
