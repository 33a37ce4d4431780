#pragma once
// Projectiles move by their transform, and the ground is made of thin chains: a bullet at 100 units a
// second covers 1.7 units a frame and would hop over a one-tile wall between two physics steps. So each move
// is swept: a line from the old to the new position, against the solid colliders of every layer the
// projectile's own layer meets (minus the one it passes through), stops it at the first thing in the way.
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {
class Services;
}

namespace game {

struct ProjectileSweep {
    // The layers a body on `layer` meets, without `ignoreLayer` (-1: none).
    static unsigned MaskFor(const eng::Services& services, int layer, int ignoreLayer);
    // The first solid collider between the two points, or an empty hit.
    static eng::RaycastHit2D Cast(const eng::Services& services, eng::Vec2 from, eng::Vec2 to, int layer,
                                  int ignoreLayer);
};

} // namespace game
