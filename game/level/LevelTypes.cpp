#include "game/level/LevelTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/level/CameraController.h"
#include "game/level/CameraViewport.h"

namespace game {
void RegisterLevelTypes() {
    eng::TypeRegistry::RegisterComponent<CameraController>("CameraController");
    eng::TypeRegistry::RegisterComponent<CameraViewport>("CameraViewport");
}
} // namespace game
