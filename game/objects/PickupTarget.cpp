#include "game/objects/PickupTarget.h"

#include "game/actors/DamageTarget.h"
#include "game/actors/IPlayerListener.h"
#include "game/core/ResDB.h"

#include "engine/core/GameObject.h"

namespace game {

eng::GameObject* PickupTarget::Object(eng::Collider2D* collider) {
    return DamageTarget::BodyObject(collider);
}

IPlayerListener* PickupTarget::Listener(eng::Collider2D* collider) {
    eng::GameObject* object = Object(collider);
    return object ? object->GetComponent<IPlayerListener>() : nullptr;
}

void PickupTarget::SpawnEffect(eng::GameObject& pickup) {
    // The effect lands in the scene's root: it outlives the pickup that is destroyed right after.
    ResDB::Spawn(ResDB::PICKUPFX, pickup.transform().Position());
}

} // namespace game
