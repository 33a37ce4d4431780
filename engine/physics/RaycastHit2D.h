#pragma once
// The result of a line cast or ray cast: empty (false) when nothing was hit. Valid within the calling frame.

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct RaycastHit2D {
    Vec2 point;
    Vec2 normal;        // of the surface hit, pointing back towards the cast's start
    float distance = 0; // from the start to the point
    float fraction = 0; // of the cast's length, 0..1
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // the collider's body, null when it has no Rigidbody2D
    GameObject* gameObject = nullptr; // the collider's object

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace eng
