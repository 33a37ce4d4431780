#pragma once
// Ground movement for every walking actor: the horizontal velocity from an input in -1..1, and a ground
// test by two line casts from the actor's height, left and right of its centre, down to its "GroundCheck"
// child, against "Ground" and "Movable" only (another actor is no floor). For 0.15 s of game time after the
// last contact the actor still counts as grounded, so a jump pressed just after running off an edge is
// still a ground jump. An actor with no "GroundCheck" child never changes Grounded.
//
// Subtypes call Start and Update of this class from their own: the ground test runs only if they do.
#include "game/actors/BaseFacingController.h"
#include "game/core/SimpleTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class BaseMoveController : public BaseFacingController {
public:
    static constexpr const char* GROUND_CHECK = "GroundCheck";
    static constexpr float GROUND_TIME = 0.15f;
    static constexpr float DEFAULT_GROUND_CHECK_RANGE = 0.24f;

    bool IsJump() const { return isJump; }
    void SetIsJump(bool value) { isJump = value; }
    bool Grounded() const { return grounded; }
    void SetGrounded(bool value) { grounded = value; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    // The "GroundCheck" child, none when the template lacks it.
    eng::GameObject* GroundCheck() const { return groundCheck.Get(); }

    // Horizontal offset of the two cast origins.
    float groundCheckRange = DEFAULT_GROUND_CHECK_RANGE;

    template <class B> static void Describe(B& t) {
        BaseFacingController::Describe(t);
        t.Field("groundCheckRange", &BaseMoveController::groundCheckRange);
    }

    // Speed x input across, the vertical velocity kept; turns the actor to the side it moves to.
    virtual void Move(float horizontalInput);

protected:
    BaseMoveController() = default;
    void Start() override;
    void Update() override;
    // The two casts down to the "GroundCheck" child; a subtype whose body tips over may test otherwise.
    virtual bool CastsHitGround() const;

private:
    void GroundTest();

    bool isJump = false;
    bool grounded = false;
    bool isActive = true;
    eng::Handle<eng::GameObject> groundCheck;
    SimpleTimer groundTimer;
    // Was on the ground, and the grace period has not run out yet.
    bool groundMarker = false;
};

} // namespace game
