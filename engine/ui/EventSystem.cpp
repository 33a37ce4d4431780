/*
 * Turns pointer input, submit and move requests into calls on the handler interfaces of interface
 * objects. On each Update the canvases are fitted to the screen, then each pointer is raycast and
 * compared with its stored PointerState to decide on enter, exit, down, up and click. The
 * selection is separate state, changed through SetSelectedGameObject and used by Submit and Move.
 * A list of enabled systems, shared by all worlds, lets an earlier one take over when the current
 * one is disabled.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiHierarchy.h"

#include <algorithm>
#include <set>

namespace eng {

namespace {
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Needs HandlersOn to accept a null target: selection and hover changes pass one when there is no
// old or new object.
template <class I, class F> void SendTo(GameObject* target, F&& call) {
    for (I* handler : UiHierarchy::HandlersOn<I>(target))
        call(handler);
}

// One enabled graphic that takes raycasts and covers the point is enough; an object without any
// lets the pointer through to what lies behind.
bool CatchesPointers(GameObject* object, Vec2 point) {
    for (Graphic* g : object->GetComponents<Graphic>()) {
        if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
        RectTransform* rect = g->GetRectTransform();
        if (rect && rect->ScreenRect().Contains(point)) return true;
    }
    return false;
}
} // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& t) {
    t.Field("firstSelected", &EventSystem::firstSelected)
        .Op("ClearSelection", &EventSystem::ClearSelection)
        .Op("SetSelectedGameObject", &EventSystem::SetSelectedGameObject);
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    services().Provide(this);
}

// Also on destruction: an engine torn down without disabling its objects must not leave it current.
EventSystem::~EventSystem() {
    OnDisable();
}

// The world's event system is the one enabled last; when it goes, the one enabled before it in the same
// world takes over.
void EventSystem::OnDisable() {
    auto& all = EnabledSystems();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // With no game object there are no services to update, so leaving the list is all that
    // remains.
    if (!gameObject()) return;
    Services& own = services();
    own.Withdraw(this);
    // This system is already off the list, so it cannot pick itself. If A and C share a world and
    // B, enabled between them, belongs to another, disabling C skips B and provides A.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (&(*it)->services() == &own) {
            own.Provide(*it);
            break;
        }
}

void EventSystem::Start() {
    // A selection made before Start wins over the configured first one.
    if (!selected && firstSelected) SetSelectedGameObject(firstSelected.Get());
}

GameObject* EventSystem::CurrentSelectedGameObject() const {
    return selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* selection) {
    // `selecting` turns away nested calls from OnDeselect and OnSelect handlers, which would
    // otherwise change the selection halfway through.
    if (selecting || selected.Get() == selection) return;
    selecting = true;
    GameObject* old = selected.Get();
    SendTo<IDeselectHandler>(old, [](IDeselectHandler* h) { h->OnDeselect(); });
    // Set between the two calls, so OnDeselect still sees the old selection as current and
    // OnSelect the new one.
    selected = selection;
    SendTo<ISelectHandler>(selection, [](ISelectHandler* h) { h->OnSelect(); });
    // Cleared before listeners are told, so that a listener may itself change the selection.
    selecting = false;
    onSelectionChanged.Invoke(selection);
}

bool EventSystem::Submit() {
    GameObject* target = selected.Get();
    if (!target || !target->ActiveInHierarchy()) return false;
    auto handlers = UiHierarchy::HandlersOn<ISubmitHandler>(target);
    for (ISubmitHandler* h : handlers)
        h->OnSubmit();
    // True means at least one handler was there to call, not that it did anything.
    return !handlers.empty();
}

bool EventSystem::Move(MoveDirection direction) {
    GameObject* from = selected.Get();
    Selectable* current = from ? from->GetComponent<Selectable>() : nullptr;
    if (!current || !from->ActiveInHierarchy()) return false;
    Selectable* next = current->FindSelectableOn(direction);
    if (!next) return false;
    // The result reports that a neighbour was found; the selection itself may still refuse the
    // change while another is under way.
    SetSelectedGameObject(next->gameObject());
    return true;
}

GameObject* EventSystem::Raycast(Vec2 screenPoint) {
    auto canvases = Canvas::ActiveCanvases();
    std::vector<GameObject*> order;
    // Both loops run backwards, from the canvas drawn last to the first and from the last object
    // collected to the first, and stop at the first catch. The object returned is the one hit, so
    // callers look up the handler from there.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        order.clear();
        UiHierarchy::Collect((*it)->gameObject(), order);
        for (auto o = order.rbegin(); o != order.rend(); ++o)
            if (CatchesPointers(*o, screenPoint)) return *o;
    }
    return nullptr;
}

void EventSystem::Update() {
    InputSystem* input = FindService<InputSystem>();
    if (!input) return;
    // Done before the raycasts so that pointers are tested against canvases fitted to the current
    // screen size.
    Canvas::RefitAllToScreen(FindService<RenderSystem>());
    ProcessPointers(input->Pointers());
}

void EventSystem::ProcessPointers(const std::vector<Pointer>& pointers) {
    std::set<int> seen;
    for (const Pointer& p : pointers) {
        seen.insert(p.id);
        ProcessPointer(p);
    }
    // A finger that vanished without an up (the window lost focus, say) still lets go of what it held.
    for (auto it = pointerStates.begin(); it != pointerStates.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        PointerEventData data{it->first, it->first == MOUSE_POINTER_ID, {}};
        // A null hit can match no click target, so the pressed object gets its up but no click;
        // the hover is then ended and the state dropped.
        Release(it->second, nullptr, data);
        Hover(it->second, nullptr, data);
        it = pointerStates.erase(it);
    }
}

void EventSystem::ProcessPointer(const Pointer& pointer) {
    PointerState& state = pointerStates[pointer.id];
    PointerEventData data{pointer.id, pointer.isMouse, pointer.position};
    GameObject* hit = Raycast(pointer.position);

    // A finger is over something only while it touches; the mouse always is.
    bool touching = pointer.isMouse || pointer.down || pointer.held || pointer.up;
    // Runs before the press, so an object gets its enter ahead of its down, even for a finger that
    // lands on it this frame.
    Hover(state, touching ? UiHierarchy::FindHandlerObject<IPointerEnterHandler>(hit) : nullptr, data);

    if (pointer.down) {
        GameObject* selectableUnder = UiHierarchy::FindHandlerObject<ISelectHandler>(hit);
        // Pressing away from the selected object clears the selection. Selecting the new object is
        // not done here; that is left to the handlers of the down event.
        if (selectableUnder != selected.Get()) ClearSelection();
        GameObject* downTarget = UiHierarchy::FindHandlerObject<IPointerDownHandler>(hit);
        SendTo<IPointerDownHandler>(downTarget, [&](IPointerDownHandler* h) { h->OnPointerDown(data); });
        state.clickTarget = UiHierarchy::FindHandlerObject<IPointerClickHandler>(hit);
        // When nothing under the pointer handles the down, the click target stands in, so that it
        // can still receive the up.
        state.pressed = downTarget ? downTarget : state.clickTarget.Get();
    }
    // Follows the down block, so a press and release reported in one frame still make a full
    // click.
    if (pointer.up) Release(state, hit, data);
    // A lifted finger hovers over nothing, so the exit comes right after the up and any click.
    if (!pointer.isMouse && pointer.up) Hover(state, nullptr, data);
}

void EventSystem::Hover(PointerState& state, GameObject* target, const PointerEventData& data) {
    GameObject* old = state.hovered.Get();
    // Staying on the same object sends nothing, so enter and exit come once per visit. A null
    // target just leaves the old one.
    if (old == target) return;
    SendTo<IPointerExitHandler>(old, [&](IPointerExitHandler* h) { h->OnPointerExit(data); });
    state.hovered = target;
    SendTo<IPointerEnterHandler>(target, [&](IPointerEnterHandler* h) { h->OnPointerEnter(data); });
}

void EventSystem::Release(PointerState& state, GameObject* hit, const PointerEventData& data) {
    GameObject* pressed = state.pressed.Get();
    GameObject* clickTarget = state.clickTarget.Get();
    // Both are cleared before any handler runs, so a later release without a new press finds
    // nothing to notify.
    state.pressed.Reset();
    state.clickTarget.Reset();
    // The up goes to what went down, wherever the pointer is now; the click only when it is let go over it.
    SendTo<IPointerUpHandler>(pressed, [&](IPointerUpHandler* h) { h->OnPointerUp(data); });
    // Compares the objects that handle the click, not the ones hit: pressing a button's label and
    // letting go over its background still counts.
    if (clickTarget && UiHierarchy::FindHandlerObject<IPointerClickHandler>(hit) == clickTarget)
        SendTo<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler* h) { h->OnPointerClick(data); });
}

} // namespace eng
