#include "game/input/InputTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/input/ControllsHint.h"
#include "game/input/InputControllerStep.h"

namespace game {

void RegisterInputTypes() {
    eng::TypeRegistry::RegisterComponent<InputControllerStep>(InputControllerStep::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<ControllsHint>(ControllsHint::TYPE_NAME);
}

} // namespace game
