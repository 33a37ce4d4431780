/*
 * Reads five keys each frame and turns them into calls on the event system, which does the moving
 * and submitting.
 */
#include "engine/ui/KeyNavigation.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void KeyNavigation::Update() {
    InputSystem* input = FindService<InputSystem>();
    EventSystem* events = FindService<EventSystem>();
    if (!input || !events) return;
    bool anyKey = input->GetKeyDown(SDLK_UP) || input->GetKeyDown(SDLK_DOWN) ||
                  input->GetKeyDown(SDLK_LEFT) || input->GetKeyDown(SDLK_RIGHT) ||
                  input->GetKeyDown(SDLK_RETURN);
    // After a click on empty space the keyboard picks up from the first control again.
    if (anyKey && !events->CurrentSelectedGameObject()) {
        events->SetSelectedGameObject(events->firstSelected.Get());
        // The press is spent on restoring the selection, so it neither moves nor submits.
        return;
    }
    // Separate tests, so several keys pressed in one frame all act in this order; Return submits
    // whatever the moves ended on.
    if (input->GetKeyDown(SDLK_UP)) events->Move(MoveDirection::Up);
    if (input->GetKeyDown(SDLK_DOWN)) events->Move(MoveDirection::Down);
    if (input->GetKeyDown(SDLK_LEFT)) events->Move(MoveDirection::Left);
    if (input->GetKeyDown(SDLK_RIGHT)) events->Move(MoveDirection::Right);
    if (input->GetKeyDown(SDLK_RETURN)) events->Submit();
}

} // namespace eng
