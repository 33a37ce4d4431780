/*
 * Hits the listener behind an entering collider while the blast is still damaging, and compares
 * its life before and after the hit to count kills.
 */
#include "game/enemies/CloneExpolosion.h"

#include "game/actors/AbilityReach.h"
#include "game/actors/DamageTarget.h"
#include "game/actors/Destroyable.h"
#include "game/actors/IDamageListener.h"
#include "game/actors/PlayerController.h"

#include "engine/core/GameObject.h"

namespace game {

void CloneExpolosion::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!isOnlyEnterDamage || !IsDamaging()) return;
    eng::GameObject* target = DamageTarget::BodyObject(other);
    if (!target || target->Layer() == gameObject()->Layer()) return;
    IDamageListener* listener = DamageTarget::Listener(target);
    if (!listener) return;
    game::Destroyable* hp = listener->Destroyable();
    // Read before OnDamage, since afterwards a fresh kill and an old corpse look the same.
    const bool aliveBefore = hp && hp->IsAlive();
    listener->OnDamage(damage, transform().Position().XY(), gameObject());
    const bool hero = dynamic_cast<PlayerController*>(listener) != nullptr;
    if (!hero && aliveBefore && !hp->IsAlive()) {
        ++damageCount;
        // Tested for equality, so a third kill does not report again.
        if (damageCount == 2) AbilityReach::ReachOnce(CLONE_DOUBLE_KILL);
    }
    PlayHitSound();
}

} // namespace game
