#pragma once
// Conversions between the engine's physics values and Box2D's, shared by the physics module's own files.

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace eng {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

} // namespace eng
