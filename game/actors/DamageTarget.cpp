/*
 * Leads from a touched collider to whoever takes the damage, in two steps that both accept null,
 * so callers can chain them and check only the final result.
 */
#include "game/actors/DamageTarget.h"

#include "game/actors/IDamageListener.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

eng::GameObject* DamageTarget::BodyObject(eng::Collider2D* collider) {
    if (!collider) return nullptr;
    if (eng::Rigidbody2D* body = collider->AttachedRigidbody()) return body->gameObject();
    return collider->gameObject();
}

IDamageListener* DamageTarget::Listener(eng::GameObject* object) {
    return object ? object->GetComponent<IDamageListener>() : nullptr;
}

} // namespace game
