/*
 * Moves an actor sideways and settles once per Update whether it counts as grounded. GroundTest
 * takes the raw answer from CastsHitGround and extends it with groundMarker, which contact sets
 * and the timer's callback clears. Start must run first, since it sets up the timer and finds the
 * child the casts aim at.
 */
#include "game/actors/BaseMoveController.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void BaseMoveController::Start() {
    BaseFacingController::Start();
    groundTimer = SimpleTimer([this] { groundMarker = false; }, GROUND_TIME);
    isActive = true;
    eng::Transform* check = transform().Find(GROUND_CHECK);
    groundCheck = check ? check->gameObject() : nullptr;
    if (!check)
        eng::Log::Warning("BaseMoveController: \"" + gameObject()->Name() + "\" has no \"" + GROUND_CHECK +
                          "\" child; it never counts as grounded");
}

void BaseMoveController::Update() {
    GroundTest();
}

void BaseMoveController::GroundTest() {
    // Advanced before the casts, so a grace period that runs out in this frame has already cleared
    // the marker when it is read below.
    groundTimer.Update(eng::Time::deltaTime(services()));
    if (!groundCheck) return;
    grounded = CastsHitGround();
    if (grounded) {
        groundMarker = true;
        // Stops a countdown left from a short gap, which would otherwise clear the marker while
        // the actor stands on the ground.
        groundTimer.SetIsActive(false);
    } else if (groundMarker) {
        // The countdown is started only when none is running, not again on each airborne frame.
        if (!groundTimer.IsActive()) groundTimer.Start();
        grounded = true;
    }
}

bool BaseMoveController::CastsHitGround() const {
    const unsigned mask = eng::Layers::Mask("Ground", "Movable");
    const eng::Vec2 self = transform().Position().XY();
    const eng::Vec2 feet = groundCheck->transform().Position().XY();
    if (eng::Physics2D::Linecast(services(), {self.x + groundCheckRange, self.y}, feet, mask)) return true;
    return static_cast<bool>(
        eng::Physics2D::Linecast(services(), {self.x - groundCheckRange, self.y}, feet, mask));
}

void BaseMoveController::Move(float horizontalInput) {
    if (eng::Rigidbody2D* rb = Body()) rb->SetVelocity({Speed() * horizontalInput, rb->Velocity().y});
    // An input of 0 meets neither condition, so an actor that stops keeps its last facing.
    if ((horizontalInput > 0 && !FacingRight()) || (horizontalInput < 0 && FacingRight())) Flip();
}

} // namespace game
