/*
 * Polls the input facade once a frame and hands at most one press to the selected control.
 * CheckTriggers decides which press counts, TriggerSubmit and TriggerMove deliver it, and all
 * three get their event system from Events.
 */
#include "game/input/EventSystemController.h"

#include "game/input/InputController.h"

#include "engine/core/GameObject.h"

#include <utility>

namespace game {

void EventSystemController::Describe(eng::TypeBuilder<EventSystemController>& t) {
    t.Field("sim", &EventSystemController::sim);
}

void EventSystemController::Start() {
    if (!sim) sim = gameObject()->GetComponent<eng::EventSystem>();
    // The event system must keep taking the moves even when a screen switched it off to block pointers.
    if (eng::EventSystem* events = sim.Get()) events->SetEnabled(true);
}

void EventSystemController::Update() {
    CheckTriggers();
}

// Resolved at each call, so if sim is empty the registered event system is used instead.
eng::EventSystem* EventSystemController::Events() {
    if (eng::EventSystem* events = sim.Get()) return events;
    return FindService<eng::EventSystem>();
}

bool EventSystemController::CheckTriggers() {
    eng::EventSystem* events = Events();
    // With nothing selected there is no control to act on, and presses are ignored.
    if (!events || !events->CurrentSelectedGameObject()) return false;
    // The settings are waiting for a key to rebind: that key is not a menu's.
    if (InputController::State().listener == InputController::LISTENER_REBIND) return false;
    // Submit ends the check even if no control used it, so a direction pressed in the same frame
    // is dropped.
    if (InputController::GetButtonDown(InputController::BUTTON_SUBMIT)) return TriggerSubmit();
    static constexpr std::pair<const char*, eng::MoveDirection> MOVES[] = {
        {InputController::BUTTON_DPAD_UP, eng::MoveDirection::Up},
        {InputController::BUTTON_DPAD_DOWN, eng::MoveDirection::Down},
        {InputController::BUTTON_DPAD_LEFT, eng::MoveDirection::Left},
        {InputController::BUTTON_DPAD_RIGHT, eng::MoveDirection::Right},
    };
    // The table's order is the priority: Up and Left pressed in one frame give a single move up.
    for (const auto& [button, direction] : MOVES)
        if (InputController::GetButtonDown(button)) return TriggerMove(direction);
    return false;
}

bool EventSystemController::TriggerSubmit() {
    eng::EventSystem* events = Events();
    // False means either that there is no event system or that it reported the submit as unused.
    return events && events->Submit();
}

bool EventSystemController::TriggerMove(eng::MoveDirection dir) {
    eng::EventSystem* events = Events();
    return events && events->Move(dir);
}

} // namespace game
