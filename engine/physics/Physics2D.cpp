/*
 * Forwards static queries and settings to the current physics system, which is looked up on each
 * call so that no pointer to it is kept. With no system, hits and lists come back empty, setters
 * do nothing and Gravity gives the default.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

// As a default argument this is evaluated at each call, so the mask follows the layer names in
// force at that moment.
unsigned Physics2D::DefaultRaycastLayers() {
    return ~Layers::Mask("Ignore Raycast");
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, unsigned layerMask) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->Linecast(start, end, layerMask) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

// Runs the full query and takes its first entry, so it costs as much as OverlapCircleAll.
Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, unsigned layerMask, bool includeTriggers) {
    auto all = OverlapCircleAll(center, radius, layerMask, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask,
                                                     bool includeTriggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->OverlapCircleAll(center, radius, layerMask, includeTriggers) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, unsigned layerMask,
                                  bool includeTriggers) {
    auto all = OverlapBoxAll(center, size, angle, layerMask, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, unsigned layerMask,
                                                  bool includeTriggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->OverlapBoxAll(center, size, angle, layerMask, includeTriggers) : std::vector<Collider2D*>{};
}

Vec2 Physics2D::Gravity() {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->Gravity() : PhysicsSystem::DEFAULT_GRAVITY;
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->SetGravity(gravity);
}

// The system stores whether layers collide, so the flag is inverted here and again in the getter.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->SetLayerCollision(layerA, layerB, !ignore);
}

// Without a system no pair counts as ignored.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? !s->Matrix().Collides(layerA, layerB) : false;
}

void Physics2D::SyncTransforms() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->SyncTransforms();
}

} // namespace eng
