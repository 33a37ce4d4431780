/*
 * Turns a loaded flag into at most one rocket: Reload sets the flag, Fire spends it, and Update
 * copies it to the animator each frame so the picture follows. Facing comes from isRight, which
 * mirrors the launcher at start and gives each rocket its direction.
 */
#include "game/bosses/RocketLauncher.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"
#include "game/bosses/NaziRocket.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cmath>

namespace game {

void RocketLauncher::Start() {
    animator = gameObject()->GetComponentInChildren<eng::Animator>();
    // A launcher facing left is the mirror image of one facing right, its tube's mouth included.
    const eng::Vec2 scale = transform().LocalScale();
    // The absolute value comes first so a scale that is already negative is not mirrored back: -2
    // facing left stays -2.
    transform().SetLocalScale(eng::Vec2{std::fabs(scale.x) * (isRight ? 1.0f : -1.0f), scale.y});
}

void RocketLauncher::Update() {
    if (eng::Animator* a = animator.Get()) a->SetBool(PARAM_IS_READY, isReady);
}

void RocketLauncher::Reload() {
    if (!isReady) AudioController::PlaySound(SOUND_RELOAD, SOUND_VOLUME, 1);
    isReady = true;
}

NaziRocket* RocketLauncher::Fire() {
    if (!isReady) return nullptr;
    // Spent before the template is looked up, so a launcher with a bad rocketPref warns once per
    // reload, not on every call.
    isReady = false;
    std::shared_ptr<const eng::Template> pref = CombatReach::LoadTemplate(rocketPref);
    if (!pref) {
        CombatReach::Warn(*this, "has no rocket to fire (rocketPref \"" + rocketPref + "\")");
        return nullptr;
    }
    const eng::GameObject* at = spawn.Get();
    eng::GameObject* o =
        pref->Instantiate(gameObject()->GetWorld(), at ? at->transform().Position() : transform().Position());
    NaziRocket* rocket = o ? o->GetComponent<NaziRocket>() : nullptr;
    if (!rocket) {
        CombatReach::Warn(*this, "its rocketPref \"" + rocketPref + "\" carries no NaziRocket");
        if (o) gameObject()->GetWorld().Destroy(o);
        return nullptr;
    }
    // Flight direction and mirrored sprite are set together; the template's own dir and scale are
    // overwritten.
    rocket->dir = isRight ? 1 : -1;
    o->transform().SetLocalScale(eng::Vec2{static_cast<float>(rocket->dir), 1});
    AudioController::PlaySound(SOUND_LAUNCH, SOUND_VOLUME, 1);
    return rocket;
}

} // namespace game
