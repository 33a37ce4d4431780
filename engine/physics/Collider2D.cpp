/*
 * Ties a collider's life and its setters to the world's physics system, which builds the Box2D
 * fixtures from the collider's fields. Enabling attaches it, disabling detaches it and destruction
 * makes the system forget it; without a registered system these calls do nothing. The setters
 * store the value first and rebuild afterwards, because the rebuild reads the fields.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

Collider2D::~Collider2D() {
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->Forget(this);
}

void Collider2D::SetIsTrigger(bool value) {
    if (value == isTrigger) return;
    isTrigger = value;
    Reshape();
}

void Collider2D::SetOffset(Vec2 value) {
    offset = value;
    Reshape();
}

void Collider2D::SetFriction(float value) {
    friction = value;
    Reshape();
}

void Collider2D::SetBounciness(float value) {
    bounciness = value;
    Reshape();
}

void Collider2D::SetDensity(float value) {
    density = value;
    Reshape();
}

void Collider2D::Reshape() {
    // A collider that is not in the system's list (index -1) just keeps the new value; attaching
    // it later builds from that.
    if (PhysicsSystem* s = FindService<PhysicsSystem>(); s && systemIndex >= 0) s->Rebuild(this);
}

Rect Collider2D::Bounds() const {
    if (fixtures.empty()) return {};
    // The inverted infinite box makes the first piece's box replace both corners.
    b2Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (b2Fixture* f : fixtures) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB piece;
            f->GetShape()->ComputeAABB(&piece, f->GetBody()->GetTransform(), i);
            low = b2Min(low, piece.lowerBound);
            high = b2Max(high, piece.upperBound);
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Collider2D::OnEnable() {
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->Attach(this);
}

void Collider2D::OnDisable() {
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->Detach(this);
}

void Collider2D::OnDestroy() {
    if (PhysicsSystem* s = FindService<PhysicsSystem>()) s->Forget(this);
}

} // namespace eng
