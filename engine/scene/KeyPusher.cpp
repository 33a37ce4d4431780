/*
 * Turns the arrow keys held at each physics step into one force on the object's body.
 */
#include "engine/scene/KeyPusher.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {

// Opposite keys cancel: both held give 1 - 1 = 0, the negative one alone gives -1.
float Axis(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

} // namespace

Vec2 KeyPusher::CurrentPush() const {
    return {force.x * Axis(Input::GetKey(services(), SDLK_LEFT), Input::GetKey(services(), SDLK_RIGHT)),
            force.y * Axis(Input::GetKey(services(), SDLK_DOWN), Input::GetKey(services(), SDLK_UP))};
}

void KeyPusher::FixedUpdate() {
    const Vec2 push = CurrentPush();
    // With no push the body is not even looked up.
    if (push.x == 0 && push.y == 0) return;
    if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) body->AddForce(push);
}

} // namespace eng
