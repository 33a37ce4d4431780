/*
 * Looks up the physics system in the services a caller passes and hands queries and settings on to
 * it. Without a system the queries return an empty hit, null or an empty list, and the setters do
 * nothing. The single-result overlap calls are built on the ones that return all.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Layers.h"
#include "engine/core/Services.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

unsigned Physics2D::DefaultRaycastLayers() {
    // The complement leaves every other bit set, so layers without a name are seen too.
    return ~Layers::Mask("Ignore Raycast");
}

RaycastHit2D Physics2D::Linecast(const Services& services, Vec2 start, Vec2 end, unsigned layerMask) {
    PhysicsSystem* s = services.Find<PhysicsSystem>();
    return s ? s->Linecast(start, end, layerMask) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Raycast(const Services& services, Vec2 origin, Vec2 direction, float distance,
                                unsigned layerMask) {
    PhysicsSystem* s = services.Find<PhysicsSystem>();
    return s ? s->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapCircle(const Services& services, Vec2 center, float radius, unsigned layerMask,
                                     bool includeTriggers) {
    auto all = OverlapCircleAll(services, center, radius, layerMask, includeTriggers);
    // The list comes sorted by creation, so its front is the collider made first. The full list is
    // gathered even for this one answer.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Services& services, Vec2 center, float radius,
                                                     unsigned layerMask, bool includeTriggers) {
    PhysicsSystem* s = services.Find<PhysicsSystem>();
    return s ? s->OverlapCircleAll(center, radius, layerMask, includeTriggers) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapBox(const Services& services, Vec2 center, Vec2 size, float angle,
                                  unsigned layerMask, bool includeTriggers) {
    auto all = OverlapBoxAll(services, center, size, angle, layerMask, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Services& services, Vec2 center, Vec2 size,
                                                  float angle, unsigned layerMask, bool includeTriggers) {
    PhysicsSystem* s = services.Find<PhysicsSystem>();
    return s ? s->OverlapBoxAll(center, size, angle, layerMask, includeTriggers) : std::vector<Collider2D*>{};
}

Vec2 Physics2D::Gravity(const Services& services) {
    PhysicsSystem* s = services.Find<PhysicsSystem>();
    // Without a system this is the gravity a new one starts with.
    return s ? s->Gravity() : PhysicsSystem::DEFAULT_GRAVITY;
}

void Physics2D::SetGravity(const Services& services, Vec2 gravity) {
    if (PhysicsSystem* s = services.Find<PhysicsSystem>()) s->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(const Services& services, int layerA, int layerB, bool ignore) {
    // The flag is turned around because the matrix stores which pairs collide, not which are
    // ignored. The system then filters existing contacts again.
    if (PhysicsSystem* s = services.Find<PhysicsSystem>()) s->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(const Services& services, int layerA, int layerB) {
    PhysicsSystem* s = services.Find<PhysicsSystem>();
    // Without a system no pair counts as ignored. With one, a layer number out of range does,
    // since the matrix answers false for it.
    return s ? !s->Matrix().Collides(layerA, layerB) : false;
}

void Physics2D::SyncTransforms(const Services& services) {
    // Queries read the Box2D world, so an object moved since the last step is found at its old
    // place until this is called or the next step runs.
    if (PhysicsSystem* s = services.Find<PhysicsSystem>()) s->SyncTransforms();
}

} // namespace eng
