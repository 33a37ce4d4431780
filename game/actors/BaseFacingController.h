#pragma once
// The facing of an actor: whether it looks right, and turning it round by mirroring its object (and with it
// every child: the gun, the ground check, the colliders). Start takes the facing from preFacingRight but
// leaves the scale alone, so an actor meant to start facing left must be mirrored once by whoever places it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
} // namespace eng

namespace game {

class BaseFacingController : public eng::Component {
public:
    // The body whose velocity movement sets, and the sprite; found at start, none when missing.
    eng::Rigidbody2D* Body() const { return body.Get(); }
    eng::SpriteRenderer* Sprite() const { return sprite.Get(); }

    bool FacingRight() const { return facingRight; }
    void SetFacingRight(bool value) { facingRight = value; }
    // Horizontal running speed, units per second.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    bool preFacingRight = true;

    template <class B> static void Describe(B& t) {
        t.Field("Speed", &BaseFacingController::speed);
        t.Field("preFacingRight", &BaseFacingController::preFacingRight);
    }

    virtual void Flip();
    // Turns towards the point; a point straight above or below changes nothing.
    void LookAt(eng::Vec2 pos);

protected:
    BaseFacingController() = default;
    void Start() override;
    void Update() override {}

private:
    eng::Handle<eng::Rigidbody2D> body;
    eng::Handle<eng::SpriteRenderer> sprite;
    bool facingRight = true;
    float speed = 0;
};

} // namespace game
