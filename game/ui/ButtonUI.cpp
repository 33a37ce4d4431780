#include "game/ui/ButtonUI.h"

#include "game/audio/AudioController.h"
#include "game/input/InputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/NamedAxes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {
namespace {

// The keyboard's "left" and "right" held now, as the player has bound them: -1, 1 or 0. The horizontal axis
// knows only the shipped keys.
int HeldKeyDirection(const eng::Services& services) {
    InputController::Init();
    const InputSet* keyboard = InputController::GetInputSet(InputController::INPUT_TYPE_PC);
    if (!keyboard) return 0;
    const auto held = [&](const char* control) {
        for (SDL_Keycode key : keyboard->KeysFor(control))
            if (eng::Input::GetKey(services, key)) return true;
        return false;
    };
    return held(InputController::BUTTON_DPAD_RIGHT) ? 1 : held(InputController::BUTTON_DPAD_LEFT) ? -1 : 0;
}

} // namespace

void ButtonUI::Describe(eng::TypeBuilder<ButtonUI>& t) {
    t.Field("visibleOnFocus", &ButtonUI::visibleOnFocus)
        .Field("onLeft", &ButtonUI::onLeft)
        .Field("onRight", &ButtonUI::onRight)
        .Field("horizontalAxis", &ButtonUI::horizontalAxis)
        .Field("selected", &ButtonUI::selected)
        .Op("OnClick", &ButtonUI::OnClick)
        .Op("SetVisibleOnFocusShow", &ButtonUI::SetVisibleOnFocusShow);
}

void ButtonUI::Start() {
    eng::Button* button = gameObject()->GetComponent<eng::Button>();
    if (!button) return;
    hookedButton = button;
    eng::Handle<ButtonUI> self(this);
    clickHook = button->onClicked.Add([self]() {
        if (ButtonUI* me = self.Get()) me->OnClick();
    });
}

void ButtonUI::OnDestroy() {
    if (eng::Button* button = hookedButton.Get()) button->onClicked.Remove(clickHook);
}

void ButtonUI::OnClick() {
    AudioController::PlaySound(SOUND_CLICK, CLICK_VOLUME, 1.0f);
}

void ButtonUI::OnSelect() {
    // The event system and the frame may both report one selection; it is heard once.
    if (selected) return;
    if (eng::Time::realtimeSinceStartup(services()) > SILENT_START_SECONDS)
        AudioController::PlaySound(SOUND_SELECT, SELECT_VOLUME, 1.0f);
    selected = true;
    ShowSelected();
}

void ButtonUI::OnDeselect() {
    selected = false;
    ShowSelected();
}

void ButtonUI::SetVisibleOnFocusShow(bool) {}

void ButtonUI::Update() {
    const float axis = InputController::GetAxis(eng::NamedAxis::Horizontal);
    const int direction = axis > AXIS_DEAD_ZONE    ? 1
                          : axis < -AXIS_DEAD_ZONE ? -1
                                                   : HeldKeyDirection(services());
    // Followed while not selected too: a push that moved the selection onto this button is not a push of it.
    if (selected && direction != 0 && static_cast<float>(direction) != horizontalAxis) Push(direction);
    horizontalAxis = static_cast<float>(direction);
    FollowSelection();
}

void ButtonUI::Push(int direction) {
    // Heard only when the push does something: a selected button with no sideways action (a pause button
    // on the level's display, say) must not click every time the player runs.
    const bool acts = direction > 0 ? !onRight.empty() || onRightPushed.Count() > 0
                                    : !onLeft.empty() || onLeftPushed.Count() > 0;
    if (!acts) return;
    AudioController::PlaySound(SOUND_CLICK, PUSH_VOLUME, 1.0f);
    if (direction > 0) {
        eng::InvokeAll(onRight);
        onRightPushed.Invoke();
    } else {
        eng::InvokeAll(onLeft);
        onLeftPushed.Invoke();
    }
}

void ButtonUI::FollowSelection() {
    eng::EventSystem* events = FindService<eng::EventSystem>();
    const bool holdsSelection = events && events->CurrentSelectedGameObject() == gameObject();
    if (holdsSelection && !selected) {
        OnSelect();
    } else if (!holdsSelection && selected) {
        selected = false;
        ShowSelected();
    }
}

void ButtonUI::ShowSelected() {
    eng::Button* button = gameObject()->GetComponent<eng::Button>();
    eng::Image* image = gameObject()->GetComponent<eng::Image>();
    if (!button || !image || button->transition != eng::SelectionTransition::None) return;
    image->SetOverrideSprite(selected ? button->selectedSprite : std::string());
}

} // namespace game
