/*
 * Works out afresh at each call whether a device points the flag's way, asking the keyboard, then
 * the stick, then each pad's D-pad, and stopping at the first that does.
 */
#include "game/input/HeldDirection.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NamedAxes.h"
#include "game/input/InputController.h"
#include "game/run/RunServices.h"

namespace game {

bool HeldDirection::DeviceHolds() const {
    const bool left = direction < 0;
    InputController::Init();
    if (const InputSet* keyboard = InputController::GetInputSet(InputController::INPUT_TYPE_PC))
        for (SDL_Keycode key :
             keyboard->KeysFor(left ? InputController::BUTTON_DPAD_LEFT : InputController::BUTTON_DPAD_RIGHT))
            if (eng::Input::GetKey(RunServices(), key)) return true;
    // Multiplying by the direction lets one test serve both sides: an axis at -0.8 becomes 0.8 for
    // left and stays -0.8 for right.
    if (eng::Input::GetAxis(RunServices(), eng::NamedAxis::JoystickHorizontal) * float(direction) >
        InputController::AXIS_THRESHOLD)
        return true;
    const eng::InputSystem* input = RunServices().Find<eng::InputSystem>();
    // Only the D-pads need this service directly; keys and stick have been asked by now.
    if (!input) return false;
    const int control = left ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    for (int slot = 0; slot < input->PadSlotCount(); ++slot)
        if (input->PadControlState(slot, control, eng::ButtonEdge::Held)) return true;
    return false;
}

} // namespace game
