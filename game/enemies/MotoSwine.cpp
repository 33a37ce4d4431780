/*
 * Each frame turns the facing into a movement input, spawns dust on a countdown and adds to an age
 * that ends in Remove; trigger contacts deal damage and can end in Remove too.
 */
#include "game/enemies/MotoSwine.h"

#include "game/actors/CombatReach.h"
#include "game/actors/DamageTarget.h"
#include "game/actors/IDamageListener.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace game {

namespace {
// Nothing drives for longer than this, whatever its template says.
constexpr float LIFETIME_CAP = 60;
} // namespace

void MotoSwine::Start() {
    BaseMoveController::Start();
    stepEffectPref = CombatReach::LoadTemplate(STEP_EFFECT);
    if (!stepEffectPref) CombatReach::Warn(*this, std::string("no dust: ") + STEP_EFFECT + " did not load");
    if (!damageEnemySO) CombatReach::Warn(*this, "no damageEnemySO: it hurts nobody");
    if (!isStartFacingRight) Flip();
}

void MotoSwine::Update() {
    BaseMoveController::Update();
    Move(!IsActive() ? 0.0f : (FacingRight() ? 1.0f : -1.0f));
    // The countdown starts at 0, so the first puff comes on the first frame. The overshoot is
    // dropped, which rounds the spacing up to whole frames: 0.2 at 0.03 s a frame gives a puff
    // every 7 frames, or 0.21 s.
    if (stepEffectTime <= 0) {
        if (stepEffectPref) {
            const eng::GameObject* point = stepEffectPoint.Get();
            const eng::Vec3 at = point ? point->transform().Position() : transform().Position();
            stepEffectPref->Instantiate(gameObject()->GetWorld(), at, gameObject()->Parent());
        }
        stepEffectTime = stepEffectInterval;
    }
    if (stepEffectTime > 0) stepEffectTime -= eng::Time::deltaTime(services());
    lifeTime += eng::Time::deltaTime(services());
    // The smaller bound wins: a maxLifeTime of 20 stands, one of 90 is cut to 60.
    if (lifeTime >= std::min(maxLifeTime, LIFETIME_CAP)) Remove();
}

void MotoSwine::OnTriggerStay2D(eng::Collider2D* other) {
    if (gameObject()->IsMarkedForDestroy()) return;
    eng::GameObject* touched = DamageTarget::BodyObject(other);
    if (!touched) return;
    // A body on its own layer is spared but not skipped, since it may still be the destroyer
    // tested below.
    if (touched->Layer() != gameObject()->Layer() && damageEnemySO) {
        if (IDamageListener* listener = DamageTarget::Listener(touched))
            listener->OnDamage(damageEnemySO->damage, transform().Position().XY(), gameObject());
    }
    eng::GameObject* d = destroyer.Get();
    // The destroyer may be the body's object or the one holding the collider, so both are
    // compared.
    if (d && (touched == d || (other && other->gameObject() == d))) Remove();
}

void MotoSwine::Remove() {
    if (gameObject()->IsMarkedForDestroy()) return;
    gameObject()->GetWorld().Destroy(gameObject());
    Tell();
}

void MotoSwine::Tell() {
    if (told) return;
    // Raised before the handlers run, so one that leads back here cannot fire the event again.
    told = true;
    OnDestroyHandler.Invoke();
}

void MotoSwine::OnDestroy() {
    // Removed some other way (the level going, a kill zone): the creator still hears of it.
    Tell();
}

} // namespace game
