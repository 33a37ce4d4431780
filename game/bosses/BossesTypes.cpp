/*
 * Enters the bosses, their parts and their weapons in the engine's type registry, one call per
 * component class. The name comes from the class itself, so changing a TYPE_NAME changes the
 * registered name with it and nothing here has to follow.
 */
#include "game/bosses/BossesTypes.h"

#include "game/bosses/Brandolf.h"
#include "game/bosses/BrandolfParts.h"
#include "game/bosses/HMMotoSwineArrow.h"
#include "game/bosses/HMMotoSwineController.h"
#include "game/bosses/HMMotoSwineCreator.h"
#include "game/bosses/HerMajor.h"
#include "game/bosses/NaziRocket.h"
#include "game/bosses/RocketLauncher.h"
#include "game/bosses/Zemfor.h"
#include "game/bosses/ZemforButtonPlatform.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// A new component needs two things here: a line below and the header that defines it above,
// because reading TYPE_NAME takes the full class and a forward declaration would not compile.
void RegisterBossesTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<HerMajor>(HerMajor::TYPE_NAME);
    TypeRegistry::RegisterComponent<HMMotoSwineArrow>(HMMotoSwineArrow::TYPE_NAME);
    TypeRegistry::RegisterComponent<HMMotoSwineCreator>(HMMotoSwineCreator::TYPE_NAME);
    TypeRegistry::RegisterComponent<HMMotoSwineController>(HMMotoSwineController::TYPE_NAME);
    TypeRegistry::RegisterComponent<Brandolf>(Brandolf::TYPE_NAME);
    TypeRegistry::RegisterComponent<BrandolfPoint>(BrandolfPoint::TYPE_NAME);
    TypeRegistry::RegisterComponent<BrandolfPointOfPanic>(BrandolfPointOfPanic::TYPE_NAME);
    TypeRegistry::RegisterComponent<BrandolfPointOfNoReturn>(BrandolfPointOfNoReturn::TYPE_NAME);
    TypeRegistry::RegisterComponent<BrandolfLava>(BrandolfLava::TYPE_NAME);
    TypeRegistry::RegisterComponent<BrandolfAlarm>(BrandolfAlarm::TYPE_NAME);
    TypeRegistry::RegisterComponent<Zemfor>(Zemfor::TYPE_NAME);
    TypeRegistry::RegisterComponent<NaziRocket>(NaziRocket::TYPE_NAME);
    TypeRegistry::RegisterComponent<RocketLauncher>(RocketLauncher::TYPE_NAME);
    TypeRegistry::RegisterComponent<ZemforButtonPlatform>(ZemforButtonPlatform::TYPE_NAME);
}

} // namespace game
