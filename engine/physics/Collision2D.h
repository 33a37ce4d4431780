#pragma once
// What a collision callback is told. Everything is seen from the receiving side: `collider` is the other
// collider, `normal` points from the other collider towards the receiver's (up, for a box resting on the
// ground), and `relativeVelocity` is the other's velocity minus the receiver's at the first contact point,
// taken before the step resolved the contact (for a box landing at 5 units/s, (0, 5) in the box's callback).
// Pointers and the contact list are valid for the duration of the call only.

#include "engine/core/Math.h"

#include <span>

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0; // negative when the shapes overlap
};

struct Collision2D {
    Collider2D* collider = nullptr;    // the other collider
    Rigidbody2D* rigidbody = nullptr;  // the other's body; null for a collider without a Rigidbody2D
    GameObject* gameObject = nullptr;  // the object of the other's body, or of its collider when it has none
    Collider2D* ownCollider = nullptr; // the receiver's collider in this contact
    Rigidbody2D* ownRigidbody = nullptr;
    std::span<const ContactPoint2D> contacts; // empty for an exit
    Vec2 normal;
    Vec2 relativeVelocity;
};

} // namespace eng
