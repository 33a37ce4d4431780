#include "game/bosses/BossesTypes.h"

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

void RegisterBossesTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<HerMajor>(HerMajor::TYPE_NAME);
    TypeRegistry::RegisterComponent<HMMotoSwineArrow>(HMMotoSwineArrow::TYPE_NAME);
    TypeRegistry::RegisterComponent<HMMotoSwineCreator>(HMMotoSwineCreator::TYPE_NAME);
    TypeRegistry::RegisterComponent<HMMotoSwineController>(HMMotoSwineController::TYPE_NAME);
    TypeRegistry::RegisterComponent<Zemfor>(Zemfor::TYPE_NAME);
    TypeRegistry::RegisterComponent<NaziRocket>(NaziRocket::TYPE_NAME);
    TypeRegistry::RegisterComponent<RocketLauncher>(RocketLauncher::TYPE_NAME);
    TypeRegistry::RegisterComponent<ZemforButtonPlatform>(ZemforButtonPlatform::TYPE_NAME);
}

} // namespace game
