/*
 * Runs the gunner's cycle of patrol, aim and fire. The detector callbacks only record or clear the
 * target and start the countdown; Update acts on them each frame, after the base class's own
 * update. Control of the legs passes through isMove: TryShoot clears it, and the countdown sets it
 * again when it runs out. Death stops aiming and firing at once, while the gun waits for the
 * clip's call to OnGunFall.
 */
#include "game/enemies/SwineSS.h"

#include "game/actors/CombatReach.h"
#include "game/actors/ShootController.h"
#include "game/audio/AudioController.h"
#include "game/enemies/PlayerDetector.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void SwineSS::Start() {
    LimitMoveEnemy::Start();
    if (!gameObject()->ActiveSelf()) return; // switched off by the base
    shootController = gameObject()->GetComponent<ShootController>();
    if (!shootController) {
        CombatReach::SwitchOff(*this, "no ShootController (its gun)");
        return;
    }
    if (!playerDetector) {
        CombatReach::SwitchOff(*this, "no playerDetector");
        return;
    }
    if (!playerDetector->gameObject()->GetComponent<eng::BoxCollider2D>()) {
        CombatReach::SwitchOff(*this, "its playerDetector has no box to see through");
        return;
    }
    if (!gunRigid) CombatReach::Warn(*this, "no gunRigid: nothing falls when it dies");
    isAimAfterDetect = false;
    SetAim(false);
}

void SwineSS::SetAim(bool aim) {
    if (eng::Animator* a = Animator()) a->SetBool(PARAM_IS_AIM, aim);
    if (eng::GameObject* s = sight.Get()) s->SetActive(aim);
}

void SwineSS::StandStill() {
    // Only the sideways speed is cleared; the vertical speed is kept, so a gunner in the air goes
    // on falling.
    if (eng::Rigidbody2D* rb = Body()) {
        const eng::Vec2 v = rb->Velocity();
        rb->SetVelocity({0, v.y});
    }
}

void SwineSS::Update() {
    LimitMoveEnemy::Update();
    // TryShoot left isMove false, so the gunner stays put with its gun raised until the time is
    // used up. With afterDetectTime 3 and frames of 0.02 s that is about 150 frames.
    if (isAimAfterDetect) {
        StandStill();
        timeAfterDetect -= eng::Time::deltaTime(services());
        if (timeAfterDetect <= 0) {
            isMove = true;
            isAimAfterDetect = false;
            SetAim(false);
        }
    }
    // Comes after the countdown so that a character seen again wins when both fall in one frame:
    // TryShoot clears isMove and raises the gun again.
    if (target) TryShoot();
}

void SwineSS::TryShoot() {
    isMove = false;
    isAimAfterDetect = false;
    StandStill();
    LookAt(target->transform().Position().XY());
    SetAim(true);
    ShootController* gun = shootController.Get();
    eng::Animator* a = Animator();
    // Play below leaves the aim state, so the next shot needs both a ready gun and an animation
    // that has come back to it.
    if (!gun || !gun->IsReady() || !a || !a->IsName(STATE_AIM)) return;
    // The shot is level whatever the target's height; LookAt above has already picked the side.
    gun->Shoot({FacingRight() ? 1.0f : -1.0f, 0});
    a->Play(STATE_SHOOT);
    AudioController::PlaySound(SOUND_SHOT, SHOT_VOLUME, eng::Random::Effects().Range(0.75f, 1.25f));
}

void SwineSS::OnDetect(PlayerDetector* /*sender*/, eng::Transform* newTarget) {
    target = newTarget ? newTarget->gameObject() : nullptr;
}

void SwineSS::OnDetectExit(PlayerDetector* /*sender*/) {
    // Repeated every frame while nobody is inside: only the first one after losing the character restarts
    // the countdown.
    if (target) {
        timeAfterDetect = afterDetectTime;
        isAimAfterDetect = true;
    }
    target.Reset();
}

// With the target and the countdown cleared, a later Update can neither shoot nor set isMove on
// the corpse.
void SwineSS::Enemy_OnDie() {
    LimitMoveEnemy::Enemy_OnDie();
    if (ShootController* gun = shootController.Get()) gun->SetEnabled(false);
    if (PlayerDetector* d = playerDetector.Get()) d->gameObject()->SetActive(false);
    if (eng::GameObject* s = sight.Get()) s->SetActive(false);
    target.Reset();
    isAimAfterDetect = false;
}

void SwineSS::OnGunFall() {
    // A clip that calls this while the gunner lives does nothing. The flag is set only once a gun
    // body is found, just before the throw.
    if (gunDropped || IsAlive()) return;
    eng::Rigidbody2D* rb = gunRigid.Get();
    if (!rb) return;
    gunDropped = true;
    eng::GameObject* gun = rb->gameObject();
    // The gun leaves the gunner's tree, so it falls on its own and stays when the corpse is mirrored.
    gun->transform().SetParent(gameObject()->Parent() ? &gameObject()->Parent()->transform() : nullptr, true);
    gun->SetActive(true);
    // The death switched off every collider under the gunner, the gun's among them.
    for (eng::Collider2D* collider : gun->GetComponentsInChildren<eng::Collider2D>(true))
        collider->SetEnabled(true);
    const bool right = FacingRight();
    // Facing right the force is (-200, 200) with torque 60; facing left it is (200, 200) with
    // torque -60, the mirror image.
    rb->AddForce({right ? -GUN_FORCE : GUN_FORCE, GUN_FORCE});
    rb->AddTorque(right ? GUN_TORQUE : -GUN_TORQUE);
}

} // namespace game
