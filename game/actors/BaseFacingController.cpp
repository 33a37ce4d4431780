/*
 * Keeps the facing flag and the sign of the horizontal scale changing together, and turns the
 * actor only when a point lies behind it.
 */
#include "game/actors/BaseFacingController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void BaseFacingController::Start() {
    body = gameObject()->GetComponent<eng::Rigidbody2D>();
    sprite = gameObject()->GetComponent<eng::SpriteRenderer>();
    facingRight = preFacingRight;
}

void BaseFacingController::Flip() {
    facingRight = !facingRight;
    eng::Vec2 scale = transform().LocalScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

void BaseFacingController::LookAt(eng::Vec2 pos) {
    const float x = transform().Position().x;
    // Facing right at x 5, a point at x 3 flips the actor and one at x 8 does not.
    if ((facingRight && pos.x < x) || (!facingRight && pos.x > x)) Flip();
}

} // namespace game
