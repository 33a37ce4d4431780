#include "game/ui/FrameUI.h"

#include "game/ui/ButtonUI.h"

#include "engine/core/GameObject.h"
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
    if (eng::Input::GetKeyDown(services(), SDLK_ESCAPE)) SelectSomething();
    eng::EventSystem* events = FindService<eng::EventSystem>();
    if (events && !events->CurrentSelectedGameObject()) SelectSomething();
}

void FrameUI::SelectSomething() {
    eng::EventSystem* events = FindService<eng::EventSystem>();
    if (events) events->ClearSelection();
    // A remembered control that was hidden or destroyed since would leave the selection on nothing visible.
    eng::Selectable* element = Shown(currentlySelected.Get()) ? currentlySelected.Get() : defaultSelect.Get();
    SelectElement(element);
    if (!element) return;
    if (ButtonUI* button = element->gameObject()->GetComponent<ButtonUI>()) button->OnSelect();
}

void FrameUI::SelectElement(eng::Selectable* element) {
    currentlySelected = element;
    if (!element) return;
    if (eng::EventSystem* events = FindService<eng::EventSystem>())
        events->SetSelectedGameObject(element->gameObject());
}

void FrameUI::SetActive(bool value) {
    gameObject()->SetActive(value);
    if (value) SelectSomething();
}

} // namespace game
