/*
 * Turns a barrel towards a reported character and fires along it. The detector callbacks only set
 * or clear target and trigger the cues; Update does the work from that handle, aiming and shooting
 * with a target, returning upright and hiding without one. Both branches wait until the gun is
 * idle. Start fills gun last, after both of its checks, so a turret that failed one has an empty
 * gun and Update does nothing.
 */
#include "game/enemies/DynamicTurret.h"

#include "game/actors/CombatReach.h"
#include "game/actors/ShootController.h"
#include "game/audio/AudioController.h"
#include "game/core/Utils.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {

void DynamicTurret::Start() {
    animator = gameObject()->GetComponent<eng::Animator>();
    shootController = gameObject()->GetComponent<ShootController>();
    eng::Transform* gunTransform = transform().Find(GUN);
    if (!gunTransform) {
        CombatReach::SwitchOff(*this, "no child \"Gun\"");
        return;
    }
    if (!shootController) {
        CombatReach::SwitchOff(*this, "no ShootController");
        return;
    }
    gun = gunTransform->gameObject();
    gunAnimator = gun->GetComponent<eng::Animator>();
}

void DynamicTurret::OnDetect(PlayerDetector* /*sender*/, eng::Transform* newTarget) {
    if (!newTarget) return;
    // Detection repeats every frame, so the raising and its sound run only when no target is held;
    // later calls just replace the target.
    if (!target) {
        if (eng::Animator* a = animator.Get()) a->SetBool(PARAM_IS_ACTIVE, true);
        if (eng::Animator* g = gunAnimator.Get()) g->Play(STATE_SHOW);
        AudioController::PlaySound(SOUND_SHOW, SOUND_VOLUME, 1.0f);
    }
    target = newTarget->gameObject();
}

void DynamicTurret::OnDetectExit(PlayerDetector* /*sender*/) {
    if (!target) return;
    target.Reset();
    if (eng::Animator* a = animator.Get()) a->SetBool(PARAM_IS_ACTIVE, false);
}

void DynamicTurret::Update() {
    if (!gun) return;
    if (target) {
        if (GunIsIdle() && Aim()) TryShoot();
    } else {
        TryHide();
    }
}

bool DynamicTurret::GunIsIdle() const {
    // A barrel without its own animator has nothing to show or hide: it is always ready.
    eng::Animator* g = gunAnimator.Get();
    return !g || g->IsName(STATE_IDLE);
}

// The vector runs from target to gun, hence the added 180. With the gun at (0, 1), a target at (3,
// 5) gives v = (-3, -4), atan2 of about -127 and an angle of 53. A target at (2, 0) gives about
// 333, which is below the horizontal, and v.x < 0 flattens it to 0.
float DynamicTurret::WantedAngle(eng::Vec2 gunLocal, eng::Vec2 targetLocal) {
    const eng::Vec2 v{gunLocal.x - targetLocal.x, gunLocal.y - targetLocal.y};
    float wanted = Utils::NormalizeAngle360(std::atan2(v.y, v.x) * eng::RAD2DEG + 180);
    // Below the barrel: flat towards the target's side, never downwards.
    if (wanted > 180) wanted = v.x < 0 ? 0.0f : 180.0f;
    return wanted;
}

float DynamicTurret::GunAngle() const {
    return gun ? Utils::NormalizeAngle360(gun->transform().LocalRotation() + UPRIGHT) : UPRIGHT;
}

bool DynamicTurret::Aim() {
    const eng::Vec2 targetLocal = transform().InverseTransformPoint(target->transform().Position().XY());
    const float wanted = WantedAngle(gun->transform().LocalPosition().XY(), targetLocal);
    RotateToAngle(wanted);
    return std::fabs(wanted - GunAngle()) < AIM_TOLERANCE;
}

// Moves at most one frame's step and clamps at the goal, so it never overshoots: at 100 degrees a
// second and 0.02 s, a barrel at 90 wanting 53 goes to 88 first. There is no wrap-around, and with
// goals between 0 and 180 the barrel swings over the top, not underneath.
void DynamicTurret::RotateToAngle(float angle) {
    const float current = GunAngle();
    const float step = aimSpeed * eng::Time::deltaTime(services());
    const float next = angle > current ? std::min(angle, current + step) : std::max(angle, current - step);
    gun->transform().SetLocalRotation(next - UPRIGHT);
}

void DynamicTurret::TryShoot() {
    ShootController* shooter = shootController.Get();
    if (!shooter || !shooter->IsReady()) return;
    // Along the barrel as the screen shows it, mirrored turret included.
    const float radians = GunAngle() * eng::DEG2RAD;
    const eng::Vec2 along = transform().TransformVector({std::cos(radians), std::sin(radians)}).Normalized();
    shooter->Shoot(along);
    if (eng::Animator* a = animator.Get()) a->Play(STATE_SHOOT);
    AudioController::PlaySound(SOUND_SHOT, SOUND_VOLUME, eng::Random::Effects().Range(0.75f, 1.25f));
}

void DynamicTurret::TryHide() {
    if (!GunIsIdle()) return;
    if (std::fabs(GunAngle() - UPRIGHT) >= AIM_TOLERANCE) {
        RotateToAngle(UPRIGHT);
        return;
    }
    // Repeats each frame only until the barrel's animator leaves Idle, when the check at the top
    // returns early.
    if (eng::Animator* g = gunAnimator.Get()) g->Play(STATE_HIDE, eng::Animator::PlayMode::Continue);
}

} // namespace game
