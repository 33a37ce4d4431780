/*
 * Flies a projectile level along x, sweeping each frame's step for a hit before taking it, and
 * replaces it with an explosion where it ends. The end of its life, a swept hit, a collision and a
 * solid trigger overlap all lead to Blast, whose blown flag lets just the first of them count.
 * Templates are loaded in Start; without an explosion template the sound and the removal still
 * happen.
 */
#include "game/bosses/NaziRocket.h"

#include "game/actors/CombatReach.h"
#include "game/actors/ProjectileSweep.h"
#include "game/audio/AudioController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

#include <algorithm>

namespace game {

void NaziRocket::Start() {
    explosion = CombatReach::LoadTemplate(ExplosionPref);
    if (!explosion) CombatReach::Warn(*this, "no explosion \"" + ExplosionPref + "\"; it only bangs");
    if (!SmokePref.empty()) smoke = CombatReach::LoadTemplate(SmokePref);
    // The callback holds a handle rather than a bare this, so it checks that the rocket still
    // exists before calling into it.
    eng::Handle<NaziRocket> self(this);
    smokeTimer = SimpleTimer(
        [self] {
            if (NaziRocket* r = self.Get()) r->OnSmoke();
        },
        SMOKE_INTERVAL);
    // The trail runs from launch: the first puff comes a tenth of a second out of the tube.
    smokeTimer.Start();
}

void NaziRocket::Update() {
    if (blown) return;
    const float dt = eng::Time::deltaTime(services());
    lifeTime += dt;
    // The cap wins over the field: a maxLifeTime of 100 still ends at 30, and zero or less ends on
    // the first update.
    if (lifeTime >= std::min(maxLifeTime, LIFETIME_CAP)) {
        Blast(transform().Position().XY());
        return;
    }
    const eng::Vec2 from = transform().Position().XY();
    const eng::Vec2 to{from.x + speed * static_cast<float>(dir) * dt, from.y};
    // At speed 10 a frame of 0.05 s is half a unit, enough to jump over a thin body if only the
    // end position were tested.
    if (eng::RaycastHit2D hit = ProjectileSweep::Cast(services(), from, to, gameObject()->Layer(), -1)) {
        Blast(hit.point);
        return;
    }
    transform().SetPosition(eng::Vec3{to.x, to.y, transform().Position().z});
    smokeTimer.Update(dt);
}

void NaziRocket::OnSmoke() {
    if (blown) return;
    if (smoke) {
        const eng::GameObject* p = smokePoint.Get();
        const eng::Vec3 at = p ? p->transform().Position() : transform().Position();
        if (eng::GameObject* puff = smoke->Instantiate(gameObject()->GetWorld(), at))
            puff->transform().SetLocalScale(
                eng::Vec2{SMOKE_SCALE * static_cast<float>(dir < 0 ? -1 : 1), SMOKE_SCALE});
    }
    // Each puff arms the next, with or without a smoke template; once blown, the early return ends
    // the chain.
    smokeTimer.Start();
}

void NaziRocket::OnCollisionEnter2D(const eng::Collision2D& collision) {
    Blast(collision.contacts.empty() ? transform().Position().XY() : collision.contacts.front().point);
}

void NaziRocket::OnTriggerEnter2D(eng::Collider2D* other) {
    // A body that walked into the rocket between two moves: no contact point, the blast is where it is.
    if (other && !other->IsTrigger()) Blast(transform().Position().XY());
}

void NaziRocket::Blast(eng::Vec2 at) {
    if (blown) return;
    blown = true;
    smokeTimer.SetIsActive(false);
    if (explosion)
        if (eng::GameObject* fx =
                explosion->Instantiate(gameObject()->GetWorld(), eng::Vec3{at.x, at.y, 0})) {
            fx->transform().SetRotation(transform().Rotation());
            fx->SetLayer(0);
        }
    AudioController::PlaySoundRnd(SOUND_BANG, SOUND_BANG_VARIANTS, SOUND_VOLUME,
                                  eng::Random::Effects().Range(0.8f, 1.2f));
    // Removal comes last, as the explosion above still takes the rocket's world and rotation.
    gameObject()->GetWorld().Destroy(gameObject());
}

} // namespace game
