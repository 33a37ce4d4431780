#pragma once
// Physics queries and settings of the physics system of a component's world, in the vocabulary game code
// uses. Without a physics system the queries find nothing.
//
//   if (eng::Physics2D::Linecast(services(), from, feet, eng::Layers::Mask("Ground", "Movable"))) grounded =
//   true;
//
// Casts ignore trigger colliders and report the nearest hit. By default queries see every layer except
// "Ignore Raycast".

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace eng {

class Collider2D;
class Services;

class Physics2D {
public:
    static constexpr unsigned ALL_LAYERS = 0xFFFFFFFFu;
    static unsigned DefaultRaycastLayers();

    static RaycastHit2D Linecast(const Services& services, Vec2 start, Vec2 end,
                                 unsigned layerMask = DefaultRaycastLayers());
    static RaycastHit2D Raycast(const Services& services, Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                unsigned layerMask = DefaultRaycastLayers());

    // The overlapping collider made first, or null; and all of them, in creation order.
    static Collider2D* OverlapCircle(const Services& services, Vec2 center, float radius,
                                     unsigned layerMask = DefaultRaycastLayers(),
                                     bool includeTriggers = false);
    static std::vector<Collider2D*> OverlapCircleAll(const Services& services, Vec2 center, float radius,
                                                     unsigned layerMask = DefaultRaycastLayers(),
                                                     bool includeTriggers = false);
    // A box of `size` centred on `center`, turned by `angle` degrees.
    static Collider2D* OverlapBox(const Services& services, Vec2 center, Vec2 size, float angle,
                                  unsigned layerMask = DefaultRaycastLayers(), bool includeTriggers = false);
    static std::vector<Collider2D*> OverlapBoxAll(const Services& services, Vec2 center, Vec2 size,
                                                  float angle, unsigned layerMask = DefaultRaycastLayers(),
                                                  bool includeTriggers = false);

    static Vec2 Gravity(const Services& services);
    static void SetGravity(const Services& services, Vec2 gravity);
    static void IgnoreLayerCollision(const Services& services, int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(const Services& services, int layerA, int layerB);
    // Pushes transforms that code has moved into the bodies before the next step does.
    static void SyncTransforms(const Services& services);
};

} // namespace eng
