#include "game/actors/ActorsTypes.h"

#include "game/actors/DamagerBehaviour.h"
#include "game/actors/KillZone.h"
#include "game/actors/PlayerController.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterActorsTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<PlayerController>(PlayerController::TYPE_NAME);
    TypeRegistry::RegisterComponent<DamagerBehaviour>(DamagerBehaviour::TYPE_NAME);
    TypeRegistry::RegisterComponent<KillZone>(KillZone::TYPE_NAME);
}

} // namespace game
