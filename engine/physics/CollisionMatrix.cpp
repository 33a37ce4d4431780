/*
 * Holds the layer table as one 32-bit row per layer, in which bit b of row a says that a meets b.
 * Set writes both rows, so the table stays symmetric and the order of the two arguments does not
 * matter. A layer number out of range is ignored when set and collides with nothing when asked.
 */
#include "engine/physics/CollisionMatrix.h"

#include <initializer_list>

namespace eng {

CollisionMatrix CollisionMatrix::ProjectDefaults() {
    CollisionMatrix m;
    const std::initializer_list<int> solid = {DEFAULT, TRANSPARENT_FX, IGNORE_RAYCAST, WATER,
                                              GROUND,  MOVABLE,        PLAYER,         ENEMY};
    for (int a : solid)
        for (int b : solid)
            m.Set(a, b, true);
    // This has to follow the loops, which have just switched the pair on.
    m.Set(PLAYER, PLAYER, false);
    m.Set(PICKUP, PLAYER, true);
    m.Set(DETECTOR, PLAYER, true);
    m.Set(DEAD, GROUND, true);
    m.Set(DEAD, MOVABLE, true);
    // An enemy's bomb or rocket meets the ground and the heroes, never the enemy that threw it.
    m.Set(ENEMY_PROJECTILE, GROUND, true);
    m.Set(ENEMY_PROJECTILE, MOVABLE, true);
    m.Set(ENEMY_PROJECTILE, PLAYER, true);
    return m;
}

bool CollisionMatrix::Collides(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (rows[static_cast<size_t>(a)] >> b) & 1u;
}

void CollisionMatrix::Set(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    auto bit = [](int layer) { return 1u << layer; };
    if (collide) {
        // For layers 8 and 10, row 8 gains bit 10 and row 10 gains bit 8.
        rows[static_cast<size_t>(a)] |= bit(b);
        rows[static_cast<size_t>(b)] |= bit(a);
    } else {
        rows[static_cast<size_t>(a)] &= ~bit(b);
        rows[static_cast<size_t>(b)] &= ~bit(a);
    }
}

std::uint32_t CollisionMatrix::Row(int layer) const {
    return Valid(layer) ? rows[static_cast<size_t>(layer)] : 0u;
}

} // namespace eng
