/*
 * Registers the concrete actor components with the type registry, each under the TYPE_NAME its own
 * class declares, so the registered name and the class constant cannot drift apart.
 */
#include "game/actors/ActorsTypes.h"

#include "game/actors/Bullet.h"
#include "game/actors/DamagerBehaviour.h"
#include "game/actors/Drubek.h"
#include "game/actors/Gorvan.h"
#include "game/actors/HitFlash.h"
#include "game/actors/KillZone.h"
#include "game/actors/Marvik.h"
#include "game/actors/MarvikClone.h"
#include "game/actors/PlayerController.h"
#include "game/actors/PlayerShootController.h"
#include "game/actors/ShootController.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterActorsTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<PlayerController>(PlayerController::TYPE_NAME);
    TypeRegistry::RegisterComponent<DamagerBehaviour>(DamagerBehaviour::TYPE_NAME);
    TypeRegistry::RegisterComponent<KillZone>(KillZone::TYPE_NAME);
    TypeRegistry::RegisterComponent<ShootController>(ShootController::TYPE_NAME);
    TypeRegistry::RegisterComponent<PlayerShootController>(PlayerShootController::TYPE_NAME);
    // BaseBullet has no registration of its own: its OnHit is pure virtual, so it cannot be
    // created. Its fields, such as speed and damage, are described through Bullet, whose Describe
    // calls the base's first.
    TypeRegistry::RegisterComponent<Bullet>(Bullet::TYPE_NAME);
    TypeRegistry::RegisterComponent<HitFlash>(HitFlash::TYPE_NAME);
    TypeRegistry::RegisterComponent<Gorvan>(Gorvan::TYPE_NAME);
    TypeRegistry::RegisterComponent<Drubek>(Drubek::TYPE_NAME);
    TypeRegistry::RegisterComponent<Marvik>(Marvik::TYPE_NAME);
    TypeRegistry::RegisterComponent<MarvikClone>(MarvikClone::TYPE_NAME);
}

} // namespace game
