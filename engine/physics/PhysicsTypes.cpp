/*
 * Hands each concrete physics component class to TypeRegistry under that class's own TYPE_NAME, so
 * a further component type needs its include and its line here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void RegisterPhysicsTypes() {
    // The initializer of a function-local static runs on the first call alone, with concurrent
    // callers waiting for it, so later calls register nothing twice.
    static const bool registered = [] {
        TypeRegistry::RegisterComponent<Rigidbody2D>(Rigidbody2D::TYPE_NAME);
        TypeRegistry::RegisterComponent<BoxCollider2D>(BoxCollider2D::TYPE_NAME);
        TypeRegistry::RegisterComponent<CircleCollider2D>(CircleCollider2D::TYPE_NAME);
        TypeRegistry::RegisterComponent<PolygonCollider2D>(PolygonCollider2D::TYPE_NAME);
        TypeRegistry::RegisterComponent<EdgeCollider2D>(EdgeCollider2D::TYPE_NAME);
        TypeRegistry::RegisterComponent<ChainCollider2D>(ChainCollider2D::TYPE_NAME);
        // The value carries no result; it just gives the static something to be initialized with.
        return true;
    }();
    (void)registered;
}

} // namespace eng
