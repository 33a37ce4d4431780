/*
 * Turns the attack input into shots from the ShootController on the same object and reports its
 * reload to the display. Start finds the gun and sets its reload time, Update checks that a shot
 * is allowed and plays its effects, and OnShoot sends the bullet. OnGunFall works apart from
 * these, on the gun's own body.
 */
#include "game/actors/Gorvan.h"

#include "game/actors/AbilityReach.h"
#include "game/actors/CombatReach.h"
#include "game/actors/ShootController.h"
#include "game/audio/AudioController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void Gorvan::Start() {
    PlayerController::Start();
    shootController = gameObject()->GetComponent<ShootController>();
    ShootController* shooter = shootController.Get();
    if (!shooter) {
        CombatReach::Warn(*this, "no gun (ShootController); \"attack\" does nothing");
        return;
    }
    if (!playerSO) return;
    if (const std::optional<float> factor = AbilityReach::Factor(playerSO->name))
        shooter->reloadTime = 1 / *factor;
}

void Gorvan::Update() {
    PlayerController::Update();
    ShootController* shooter = shootController.Get();
    if (shooter && AbilityReach::AttackPressed() && shooter->IsReady() && IsActive() &&
        !CombatReach::IsGamePaused() && CombatReach::ListenerIsPlayer()) {
        PlayState(Grounded() ? STATE_SHOOT : STATE_AIR_SHOOT);
        AudioController::PlaySound(SOUND_SHOT, 0.5f, eng::Random::Effects().Range(0.75f, 1.25f));
        OnShoot();
        abilityUsed = true;
    }
    ReportCooldown();
}

void Gorvan::ReportCooldown() {
    IUIPlayer* display = UIPlayer();
    ShootController* shooter = shootController.Get();
    if (!display || !shooter) return;
    // A gun that needs no reload is always ready.
    if (shooter->reloadTime <= 0 || shooter->IsReady()) {
        display->SetCooldown(1);
        return;
    }
    // With a reload of 1 s and 0.25 s to go, the bar shows 0.75.
    display->SetCooldown((shooter->reloadTime - shooter->TimeToShoot()) / shooter->reloadTime);
}

void Gorvan::OnShoot() {
    ShootController* shooter = shootController.Get();
    if (!shooter) return;
    shooter->Shoot({FacingRight() ? 1.0f : -1.0f, 0});
    AbilityReach::ReportGorvanShot();
}

void Gorvan::OnGunFall() {
    eng::Rigidbody2D* gun = gunRigid.Get();
    if (gunThrown || !gun) return;
    gunThrown = true;
    eng::GameObject* object = gun->gameObject();
    // The gun is detached and activated before it is pushed, so it flies on its own instead of
    // following the character.
    object->transform().SetParent(nullptr, true);
    object->SetActive(true);
    const float side = FacingRight() ? 1.0f : -1.0f;
    // Facing left, side is -1 and the push becomes +200, still backwards.
    gun->AddForce({GUN_FORCE_X * side, GUN_FORCE_Y});
    gun->AddTorque(GUN_TORQUE * side);
}

} // namespace game
