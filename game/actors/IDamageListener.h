#pragma once
// Whatever can be hurt answers to this: attackers find it on the body they touch and call OnDamage, and the
// listener decides whether the hit counts (invulnerability, say), applies it to its hit points and reacts.
#include "engine/core/Math.h"

#include <cstdint>

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

class Destroyable;

class IDamageListener {
public:
    virtual ~IDamageListener() = default;

    virtual game::Destroyable* Destroyable() = 0;
    // Where the listener stands (detectors aim at it).
    virtual eng::Transform& Transform() = 0;
    // A hit of `damage` from the point `pos` by `damager`; false when it was ignored.
    virtual bool OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) = 0;
    // Death now, whatever the hit points and invulnerability.
    virtual void Kill() = 0;
};

} // namespace game
