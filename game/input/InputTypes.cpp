/*
 * Enters five component types in the engine's type registry, each under the TYPE_NAME its own
 * class declares.
 */
#include "game/input/InputTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/input/ControllsHint.h"
#include "game/input/EventSystemController.h"
#include "game/input/InputControllerStep.h"
#include "game/input/MobileBackButton.h"
#include "game/input/UIMobileButtonInput.h"

namespace game {

// The names are read from the classes' constants, so changing a TYPE_NAME also changes the name
// registered here.
void RegisterInputTypes() {
    eng::TypeRegistry::RegisterComponent<InputControllerStep>(InputControllerStep::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<ControllsHint>(ControllsHint::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<EventSystemController>(EventSystemController::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<UIMobileButtonInput>(UIMobileButtonInput::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<MobileBackButton>(MobileBackButton::TYPE_NAME);
}

} // namespace game
