#include "game/ui/FrameUI.h"

#include "game/ui/ButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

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

void FrameUI::OnDisable() {
    // A hidden frame holds no selection: the next showing takes one afresh, and is heard.
    eng::EventSystem* events = FindService<eng::EventSystem>();
    eng::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (selected && (selected == gameObject() || selected->transform().IsChildOf(&transform())))
        events->ClearSelection();
}

void FrameUI::SelectSomething() {
    eng::EventSystem* events = FindService<eng::EventSystem>();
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
    if (eng::EventSystem* events = FindService<eng::EventSystem>())
        events->SetSelectedGameObject(element->gameObject());
}

void FrameUI::SetActive(bool value) {
    gameObject()->SetActive(value);
    if (value) SelectSomething();
}

eng::Button* FrameUI::HookButton(const eng::Handle<eng::Button>& button, const char* field,
                                 std::function<void()> onClick) const {
    eng::Button* target = button.Get();
    if (!target) {
        eng::Log::Warning(gameObject()->Name() + ": no button in \"" + field + "\"; that choice is missing");
        return nullptr;
    }
    target->onClicked.Add(std::move(onClick));
    return target;
}

void FrameUI::LinkRing(const std::vector<eng::Button*>& buttons, bool vertical) {
    std::vector<eng::Button*> present;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(present),
                 [](eng::Button* b) { return b != nullptr; });
    for (std::size_t i = 0; i < present.size(); ++i) {
        eng::Button* here = present[i];
        eng::GameObject* next = present[(i + 1) % present.size()]->gameObject();
        eng::GameObject* previous = present[(i + present.size() - 1) % present.size()]->gameObject();
        if (vertical) {
            here->selectOnDown = next;
            here->selectOnUp = previous;
        } else {
            // Only sideways: "up" is also the jump key, pressed again and again as a level ends.
            here->selectOnRight = next;
            here->selectOnLeft = previous;
        }
    }
}

} // namespace game
