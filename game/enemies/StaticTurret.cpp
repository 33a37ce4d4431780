/*
 * Remembers the character last reported and tries a shot every frame while it exists, leaving the
 * rate of fire to the ShootController. The direction is worked out once in Start, so mirroring the
 * object later does not change it.
 */
#include "game/enemies/StaticTurret.h"

#include "game/actors/CombatReach.h"
#include "game/actors/ShootController.h"
#include "game/audio/AudioController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

void StaticTurret::Start() {
    animator = gameObject()->GetComponent<eng::Animator>();
    shootController = gameObject()->GetComponent<ShootController>();
    if (!shootController) {
        CombatReach::SwitchOff(*this, "no ShootController");
        return;
    }
    // A scale of -2 gives -1, which isInverseFlip turns into 1; a scale of 0 counts as facing
    // right.
    dir.x = transform().LocalScale().x < 0 ? -1.0f : 1.0f;
    if (isInverseFlip) dir.x = -dir.x;
}

void StaticTurret::Update() {
    if (target) TryShoot();
}

void StaticTurret::TryShoot() {
    ShootController* gun = shootController.Get();
    if (!gun || !gun->IsReady()) return;
    gun->Shoot(dir);
    if (eng::Animator* a = animator.Get()) a->Play(STATE_SHOOT);
    AudioController::PlaySound(SOUND_SHOT, SOUND_VOLUME, eng::Random::Effects().Range(0.75f, 1.25f));
}

void StaticTurret::OnDetect(PlayerDetector* /*sender*/, eng::Transform* newTarget) {
    target = newTarget ? newTarget->gameObject() : nullptr;
}

void StaticTurret::OnDetectExit(PlayerDetector* /*sender*/) {
    target.Reset();
}

} // namespace game
