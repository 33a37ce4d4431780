/*
 * Initialises the input facade on Awake, then forwards both the physics and the frame callback to
 * its single update.
 */
#include "game/input/InputControllerStep.h"

#include "game/input/InputController.h"

namespace game {

void InputControllerStep::Awake() {
    InputController::Init();
}

void InputControllerStep::FixedUpdate() {
    InputController::Update();
}

void InputControllerStep::Update() {
    InputController::Update();
}

} // namespace game
