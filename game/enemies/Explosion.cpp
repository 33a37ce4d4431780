/*
 * LateUpdate runs two clocks: t counts down to switching the collider off, lifeTime counts up to
 * removing the object.
 */
#include "game/enemies/Explosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace game {

void Explosion::Start() {
    DamagerBehaviour::Start();
    coll = gameObject()->GetComponent<eng::Collider2D>();
}

void Explosion::LateUpdate() {
    const float dt = eng::Time::deltaTime(services());
    if (t > 0) t -= dt;
    eng::Collider2D* c = coll.Get();
    // Checked after the countdown: with t at 0.1 and 0.04 s frames the collider goes off in the
    // third LateUpdate.
    if (c && c->Enabled() && t <= 0) c->SetEnabled(false);
    lifeTime += dt;
    if (lifeTime >= std::min(maxLifeTime, LIFETIME_CAP)) Destroy();
}

bool Explosion::IsDamaging() const {
    eng::Collider2D* c = coll.Get();
    return c && c->Enabled();
}

void Explosion::Destroy() {
    if (destroyed) return;
    destroyed = true;
    gameObject()->GetWorld().Destroy(gameObject());
}

} // namespace game
