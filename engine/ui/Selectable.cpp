/*
 * Tracks whether a control is selected, hovered or pressed and turns that into one look on its
 * target graphic. The event handlers change the flags and call ApplyLook, which asks State for the
 * winning state. Selection itself belongs to the event system: Select only requests it, and the
 * flag here follows through OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled();
}

SelectionState Selectable::State() const {
    // The order is the priority: a control both selected and hovered shows Selected, and a press
    // covers both.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressCount > 0) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = FindService<EventSystem>()) events->SetSelectedGameObject(gameObject());
}

GameObject* Selectable::NeighbourOf(MoveDirection direction) const {
    switch (direction) {
    case MoveDirection::Up:
        return selectOnUp.Get();
    case MoveDirection::Down:
        return selectOnDown.Get();
    case MoveDirection::Left:
        return selectOnLeft.Get();
    case MoveDirection::Right:
        return selectOnRight.Get();
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOn(MoveDirection direction) const {
    const Selectable* from = this;
    for (int hop = 0; hop < MAX_SKIPPED_NEIGHBOURS; ++hop) {
        GameObject* next = from->NeighbourOf(direction);
        Selectable* candidate = next ? next->GetComponent<Selectable>() : nullptr;
        // Coming back to the starting control ends the walk. A ring that never returns to it is
        // ended by the hop limit instead.
        if (!candidate || candidate == this) return nullptr;
        if (candidate->IsInteractable()) return candidate;
        // The walk goes on from the skipped control in the same direction: if B is disabled in A,
        // B, C, a move from A reaches C.
        from = candidate;
    }
    return nullptr;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::ApplyLook() {
    Graphic* target = Target();
    if (!target) return;
    SelectionState state = State();
    if (transition == SelectionTransition::ColorTint) {
        // Indexed by SelectionState, so the entries must keep the enum's order: Pressed is 3 and
        // picks pressedColor.
        Color tints[] = {normalColor, highlightedColor, selectedColor, pressedColor, disabledColor};
        target->SetTint(tints[static_cast<int>(state)]);
    } else if (transition == SelectionTransition::SpriteSwap) {
        target->SetTint(Color::White());
        if (auto* image = dynamic_cast<Image*>(target)) {
            const std::string* sprites[] = {nullptr, &highlightedSprite, &selectedSprite, &pressedSprite,
                                            &disabledSprite};
            const std::string* chosen = sprites[static_cast<int>(state)];
            // An empty name removes the override, so Normal, or a state with no sprite set, shows
            // the image's own sprite.
            image->SetOverrideSprite(chosen ? *chosen : std::string());
        }
    }
}

void Selectable::OnSelect() {
    selected = true;
    ApplyLook();
}

void Selectable::OnDeselect() {
    selected = false;
    ApplyLook();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    ++pressCount;
    Select();
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // An up can follow a down that was ignored while not interactable, so the count stops at zero.
    // With two fingers down, the first release leaves 1 and the control stays pressed.
    if (pressCount > 0) --pressCount;
    ApplyLook();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered = true;
    ApplyLook();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    pressCount = 0;
    hovered = false;
    ApplyLook();
}

// Interactable can change from code or data at any time; the look follows every frame.
void Selectable::LateUpdate() {
    ApplyLook();
}

} // namespace eng
