#pragma once
// The interface's events for a scene: which control holds the selection, where submits and moves go, and
// which control each pointer (the mouse and every finger, all at once) is over, pressed on and released on.
// It turns no key into a move or a submit: the game's navigation calls Submit and Move, so each press acts
// once. One is current at a time (the last enabled).

#include "engine/core/Delegate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Pointer.h"
#include "engine/ui/EventHandlers.h"

#include <map>
#include <vector>

namespace eng {

class Canvas;
class Graphic;

using OnSelectionChangedDel = MulticastDel<GameObject*>;

class EventSystem : public Component {
public:
    static constexpr const char* TYPE_NAME = "EventSystem";
    // Before the game's components read the selection in their Update.
    static constexpr int EXECUTION_ORDER = -50;

    Handle<GameObject> firstSelected;
    OnSelectionChangedDel onSelectionChanged; // the new selection, null when cleared

    ~EventSystem() override;
    static void Describe(TypeBuilder<EventSystem>& t);

    GameObject* CurrentSelectedGameObject() const;
    // Deselects the old selection and selects the new one, telling both; null clears.
    void SetSelectedGameObject(GameObject* selection);
    void ClearSelection() { SetSelectedGameObject(nullptr); }

    // Sends a submit to the selection; true when a component of it took it.
    bool Submit();
    // Moves the selection to the neighbour in that direction; false when there is none (nothing changes).
    bool Move(MoveDirection direction);

    // The topmost raycast target under a screen point, across every canvas; null when none.
    static GameObject* Raycast(Vec2 screenPoint);
    // Runs the pointer events for one frame's pointers (Update passes the input system's).
    void ProcessPointers(const std::vector<Pointer>& pointers);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct PointerState {
        Handle<GameObject> hovered; // the enter handler it is over
        Handle<GameObject> pressed; // what received its down (or would have taken the click)
        Handle<GameObject> clickTarget;
    };

    void ProcessPointer(const Pointer& pointer);
    void Hover(PointerState& state, GameObject* target, const PointerEventData& data);
    void Release(PointerState& state, GameObject* hit, const PointerEventData& data);

    Handle<GameObject> selected;
    bool selecting = false; // a select handler changing the selection again is ignored
    std::map<int, PointerState> pointerStates;
};

} // namespace eng
