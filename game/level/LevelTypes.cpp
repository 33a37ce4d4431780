/*
 * Registers the level components with the type registry, each under a string name, and then adds
 * the level's fields to the status line. Some names are literals written here, others come from
 * the class's own TYPE_NAME, so changing either one changes the name that the component is
 * registered under.
 */
#include "game/level/LevelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/level/BossLevelController.h"
#include "game/level/BrandolfLevelController.h"
#include "game/level/BrandolfLock.h"
#include "game/level/CameraController.h"
#include "game/level/CameraViewport.h"
#include "game/level/ChangeMarker.h"
#include "game/level/FollowGameCamera.h"
#include "game/level/HerMajorLevelController.h"
#include "game/level/LavaGauge.h"
#include "game/level/LavaLevel.h"
#include "game/level/LevelController.h"
#include "game/level/LevelEnvironment.h"
#include "game/level/LevelStatus.h"
#include "game/level/MobileCharSelect.h"
#include "game/level/Spawn.h"
#include "game/level/ZemforLevelController.h"

namespace game {
// The type is a template argument, so a new component needs its own line here and its full header
// included above.
void RegisterLevelTypes() {
    eng::TypeRegistry::RegisterComponent<CameraController>("CameraController");
    eng::TypeRegistry::RegisterComponent<CameraViewport>("CameraViewport");
    eng::TypeRegistry::RegisterComponent<LevelController>("LevelController");
    eng::TypeRegistry::RegisterComponent<BossLevelController>("BossLevelController");
    eng::TypeRegistry::RegisterComponent<HerMajorLevelController>("HerMajorLevelController");
    eng::TypeRegistry::RegisterComponent<BrandolfLevelController>("BrandolfLevelController");
    eng::TypeRegistry::RegisterComponent<BrandolfLock>(BrandolfLock::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<ZemforLevelController>("ZemforLevelController");
    eng::TypeRegistry::RegisterComponent<LavaLevel>(LavaLevel::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<LavaGauge>(LavaGauge::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<LevelEnvironment>("LevelEnvironment");
    eng::TypeRegistry::RegisterComponent<ChangeMarker>("ChangeMarker");
    eng::TypeRegistry::RegisterComponent<Spawn>("Spawn");
    eng::TypeRegistry::RegisterComponent<MobileCharSelect>("MobileCharSelect");
    eng::TypeRegistry::RegisterComponent<FollowGameCamera>(FollowGameCamera::TYPE_NAME);
    // These are functions and not components. Each looks up its data when it is called, so no
    // level has to exist yet: with none up, "completed" gives false and "medals" gives null.
    AddLevelStatusFields();
}
} // namespace game
