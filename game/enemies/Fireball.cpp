/*
 * Ignores hits without a body object or on ignoreLayer and flies on; any other hit spawns the
 * explosion with the fireball's own position and rotation.
 */
#include "game/enemies/Fireball.h"

#include "game/actors/CombatReach.h"
#include "game/actors/DamageTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void Fireball::Start() {
    explosion = CombatReach::LoadTemplate(ExplosionPref);
    if (!explosion) CombatReach::Warn(*this, "no explosion \"" + ExplosionPref + "\"; it only vanishes");
}

void Fireball::OnHit(eng::Collider2D* other) {
    eng::GameObject* target = DamageTarget::BodyObject(other);
    if (!target || target->Layer() == ignoreLayer) return;
    if (explosion) {
        eng::GameObject* fx = explosion->Instantiate(gameObject()->GetWorld(), transform().Position());
        if (fx) fx->transform().SetRotation(transform().Rotation());
    }
    // Outside the template check, so the fireball ends on such a hit even with no explosion
    // loaded.
    Destroy();
}

} // namespace game
