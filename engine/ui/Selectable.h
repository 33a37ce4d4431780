#pragma once
// A control that can hold the selection: explicit neighbours for moves, an interactable flag, and a look for
// each state (normal, highlighted under a pointer, selected, pressed, disabled) shown by tinting its target
// graphic or swapping its sprite. The look is the target's tint and override sprite, so the colour and sprite
// set in data stay as they were.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <string>
#include <utility>

namespace eng {

enum class SelectionTransition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Selected, Pressed, Disabled };

template <> struct EnumNames<SelectionTransition> {
    static constexpr std::array<std::pair<SelectionTransition, const char*>, 3> VALUES = {
        {{SelectionTransition::None, "None"},
         {SelectionTransition::ColorTint, "ColorTint"},
         {SelectionTransition::SpriteSwap, "SpriteSwap"}}};
};

class Selectable : public Component,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    // Moves skip controls that cannot take the selection; this bounds the walk through a ring of them.
    static constexpr int MAX_SKIPPED_NEIGHBOURS = 32;

    bool interactable = true;
    Handle<GameObject> selectOnUp;
    Handle<GameObject> selectOnDown;
    Handle<GameObject> selectOnLeft;
    Handle<GameObject> selectOnRight;
    SelectionTransition transition = SelectionTransition::ColorTint;
    Handle<Graphic> targetGraphic; // empty: the first graphic on this object
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string highlightedSprite;
    std::string selectedSprite;
    std::string pressedSprite;
    std::string disabledSprite;

    template <class B> static void Describe(B& t) {
        t.Field("interactable", &Selectable::interactable)
            .Field("selectOnUp", &Selectable::selectOnUp)
            .Field("selectOnDown", &Selectable::selectOnDown)
            .Field("selectOnLeft", &Selectable::selectOnLeft)
            .Field("selectOnRight", &Selectable::selectOnRight)
            .Field("transition", &Selectable::transition)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("normalColor", &Selectable::normalColor)
            .Field("highlightedColor", &Selectable::highlightedColor)
            .Field("selectedColor", &Selectable::selectedColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor)
            .Field("highlightedSprite", &Selectable::highlightedSprite)
            .Field("selectedSprite", &Selectable::selectedSprite)
            .Field("pressedSprite", &Selectable::pressedSprite)
            .Field("disabledSprite", &Selectable::disabledSprite)
            .Op("Select", &Selectable::Select)
            .Op("SetInteractable", &Selectable::SetInteractable);
    }

    void SetInteractable(bool value) { interactable = value; }
    // Interactable, enabled and on an active object.
    bool IsInteractable() const;
    bool IsSelected() const { return selected; }
    bool IsPressed() const { return pressCount > 0; }
    SelectionState State() const;

    // Makes this control the current selection.
    void Select();
    // The control a move reaches: the explicit neighbour, or past it while neighbours cannot take the
    // selection; null when the move leads nowhere.
    Selectable* FindSelectableOn(MoveDirection direction) const;

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;
    // Shows the current state on the target graphic.
    void ApplyLook();

private:
    GameObject* NeighbourOf(MoveDirection direction) const;
    Graphic* Target() const;

    bool selected = false;
    bool hovered = false;
    int pressCount = 0; // pointers held down on it: several fingers may press one control
};

} // namespace eng
