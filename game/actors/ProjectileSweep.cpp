/*
 * Finds what a projectile crosses between two points, so a fast one cannot skip past a thin body
 * between frames.
 */
#include "game/actors/ProjectileSweep.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"

namespace game {

unsigned ProjectileSweep::MaskFor(const eng::Services& services, int layer, int ignoreLayer) {
    // An invalid layer gives an empty mask, which selects no layers.
    if (layer < 0 || layer >= eng::Layers::COUNT) return 0;
    unsigned mask = 0;
    for (int other = 0; other < eng::Layers::COUNT; ++other)
        if (other != ignoreLayer && !eng::Physics2D::GetIgnoreLayerCollision(services, layer, other))
            mask |= 1u << other;
    // Each colliding layer sets its own bit: layers 0 and 3 give 1 + 8 = 9.
    return mask;
}

eng::RaycastHit2D ProjectileSweep::Cast(const eng::Services& services, eng::Vec2 from, eng::Vec2 to,
                                        int layer, int ignoreLayer) {
    if (from == to) return {};
    return eng::Physics2D::Linecast(services, from, to, MaskFor(services, layer, ignoreLayer));
}

} // namespace game
