/*
 * Runs the handlers added in code, then those bound in data, for a pointer click or a submit while
 * the button is interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Describe(TypeBuilder<Button>& t) {
    Selectable::Describe(t);
    t.Field("onClick", &Button::onClick).Op("Click", &Button::Click);
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClicked.Invoke();
    InvokeAll(onClick);
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

} // namespace eng
