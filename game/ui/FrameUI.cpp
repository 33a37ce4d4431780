#include "game/ui/FrameUI.h"

#include "game/ui/ButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace game {

namespace {
bool Shown(const eng::Selectable* control) {
    return control && control->gameObject()->ActiveInHierarchy();
}
} // namespace

void FrameUI::Start() {
    SelectSomething();
}

void FrameUI::Update() {
    // Escape is where a player lands after a pointer left the selection somewhere odd: bring it back.
    if (eng::Input::GetKeyDown(SDLK_ESCAPE)) SelectSomething();
    eng::EventSystem* events = eng::EventSystem::Current();
    if (events && !events->CurrentSelectedGameObject()) SelectSomething();
}

void FrameUI::OnDisable() {
    // A hidden frame holds no selection: the next showing takes one afresh, and is heard.
    eng::EventSystem* events = eng::EventSystem::Current();
    eng::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (selected && (selected == gameObject() || selected->transform().IsChildOf(&transform())))
        events->ClearSelection();
}

void FrameUI::SelectSomething() {
    eng::EventSystem* events = eng::EventSystem::Current();
    // A remembered control that was hidden or destroyed since would leave the selection on nothing visible.
    eng::Selectable* element = Shown(currentlySelected.Get()) ? currentlySelected.Get() : defaultSelect.Get();
    // Already the selection (the frame was shown, and now starts; Escape pressed on it): taking it again
    // would deselect and reselect it, and every reselection is heard.
    if (element && events && events->CurrentSelectedGameObject() == element->gameObject()) {
        currentlySelected = element;
        return;
    }
    if (events) events->ClearSelection();
    SelectElement(element);
    if (!element) return;
    if (ButtonUI* button = element->gameObject()->GetComponent<ButtonUI>()) button->OnSelect();
}

void FrameUI::SelectElement(eng::Selectable* element) {
    currentlySelected = element;
    if (!element) return;
    if (eng::EventSystem* events = eng::EventSystem::Current())
        events->SetSelectedGameObject(element->gameObject());
}

void FrameUI::SetActive(bool value) {
    gameObject()->SetActive(value);
    if (value) SelectSomething();
}

} // namespace game
