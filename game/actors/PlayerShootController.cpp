/*
 * Turns the player's fire input into horizontal shots in the direction the character faces,
 * leaving reload and firing to the base class.
 */
#include "game/actors/PlayerShootController.h"

#include "game/actors/BaseFacingController.h"
#include "game/actors/CombatReach.h"
#include "game/input/InputController.h"

namespace game {

void PlayerShootController::Start() {
    ShootController::Start();
    playerController = gameObject()->GetComponent<BaseFacingController>();
    if (!playerController) CombatReach::Warn(*this, "no character controller; it fires to the right");
}

void PlayerShootController::Update() {
    // Runs before the input checks, so reloading is still advanced while a dialog or pause blocks
    // firing.
    Reload();
    if (!CombatReach::ListenerIsPlayer() || CombatReach::IsGamePaused() || !FirePressed()) return;
    BaseFacingController* facing = playerController.Get();
    // Without a facing controller the shot goes right.
    const bool right = !facing || facing->FacingRight();
    Shoot({right ? 1.0f : -1.0f, 0});
}

bool PlayerShootController::FirePressed() const {
    return InputController::GetButtonDown(InputController::BUTTON_ATTACK) || InputController::State().IS_FIRE;
}

} // namespace game
