/*
 * Flies a projectile along its direction and ends it on a hit or at the end of its life. The sweep
 * in Update and the trigger callback both lead to OnHit, where the subtype decides whether to call
 * Destroy.
 */
#include "game/actors/BaseBullet.h"

#include "game/actors/ProjectileSweep.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace game {

void BaseBullet::SetDirection(eng::Vec2 dir) {
    direction = dir;
    transform().SetRotation(std::atan2(dir.y, dir.x) * eng::RAD2DEG);
}

void BaseBullet::Destroy() {
    if (destroyed) return;
    destroyed = true;
    gameObject()->GetWorld().Destroy(gameObject());
}

void BaseBullet::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!destroyed) OnHit(other);
}

void BaseBullet::Update() {
    const float dt = eng::Time::deltaTime(services());
    const eng::Vec2 from = transform().Position().XY();
    const eng::Vec2 to = from + direction * (speed * dt);
    if (eng::RaycastHit2D hit =
            ProjectileSweep::Cast(services(), from, to, gameObject()->Layer(), ignoreLayer)) {
        transform().SetPosition(hit.point);
        OnHit(hit.collider);
        // A subtype may let a hit pass, as Bullet does for its ignored layer; the bullet then
        // still covers the frame's full distance.
        if (destroyed) return;
    }
    transform().SetPosition(to);
    lifeTime += dt;
    // A maxLifeTime of 100 still ends at 60 seconds.
    if (lifeTime >= std::min(maxLifeTime, LIFETIME_CAP)) Destroy();
}

} // namespace game
