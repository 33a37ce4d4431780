/*
 * Gives a moving enemy its health, its reaction to hits and its contact damage. Start builds the
 * Enemy from damageEnemySO, OnDamage and Kill pass harm on to it, and its OnDie event comes back
 * to Enemy_OnDie, which shuts the object down. Without damageEnemySO there is no Enemy, so each
 * use of the pointer is guarded.
 */
#include "game/enemies/BaseEnemy.h"

#include "game/actors/CombatReach.h"
#include "game/actors/DamageTarget.h"
#include "game/actors/HitFlash.h"
#include "game/core/ResDB.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void BaseEnemy::Start() {
    BaseMoveController::Start();
    animator = gameObject()->GetComponent<eng::Animator>();
    if (!isStartFacingRight) Flip();
    if (!enemy) CreateEnemy();
}

void BaseEnemy::CreateEnemy() {
    // A repeated call keeps the existing Enemy, with its state and its OnDie subscription.
    if (enemy) return;
    if (!damageEnemySO) {
        CombatReach::SwitchOff(*this, "no damageEnemySO");
        return;
    }
    enemy = std::make_unique<game::Enemy>(*damageEnemySO);
    // The callback holds a handle instead of this, so a death reported after the component is gone
    // does nothing.
    eng::Handle<BaseEnemy> self(this);
    enemy->OnDie.Add([self] {
        if (BaseEnemy* e = self.Get()) e->Enemy_OnDie();
    });
}

bool BaseEnemy::OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* /*damager*/) {
    if (enemy) enemy->Hit(damage);
    if (isDamageFlip) {
        // Turns towards the source of the hit: an enemy at x = 3 facing left, hit from x = 5,
        // flips to the right.
        const bool sourceOnTheRight = transform().Position().x < pos.x;
        if (sourceOnTheRight != FacingRight()) Flip();
    }
    // Blood and flash do not depend on the Enemy, so a hit shows even where no health exists.
    SpawnBlood(BLOOD_HEIGHT);
    HitFlash::On(*gameObject());
    return true;
}

void BaseEnemy::Kill() {
    if (enemy) enemy->Die();
    SpawnBlood(0);
}

void BaseEnemy::SpawnBlood(float height) const {
    const eng::Vec3 at = transform().Position();
    ResDB::Spawn(ResDB::BLOOD, {at.x, at.y + height, at.z}, gameObject()->Parent());
}

void BaseEnemy::Enemy_OnDie() {
    SetEnabled(false);
    SetIsActive(false);
    // Child objects are included, so detectors are switched off along with the body's own shapes.
    for (eng::Collider2D* collider : gameObject()->GetComponentsInChildren<eng::Collider2D>(true))
        collider->SetEnabled(false);
    // Without its colliders the body would fall through the floor: the corpse stays where it fell.
    if (eng::Rigidbody2D* rb = Body()) rb->SetSimulated(false);
}

bool BaseEnemy::TouchesOwnBody(const eng::Collider2D& other) const {
    // A detector or any other child collider reports its contacts through this body too; only the enemy's
    // own shapes hurt, or a hero standing five units away in front of a patrol would bleed.
    const eng::Rect theirs = other.Bounds();
    // Looks at this object's own colliders only; those of its children are left out on purpose.
    for (const eng::Collider2D* own : gameObject()->GetComponents<eng::Collider2D>()) {
        if (!own->IsActiveAndEnabled() || !own->InSimulation()) continue;
        const eng::Rect mine = own->Bounds();
        // Compares bounding boxes, not exact shapes, and edges that merely meet count as touching.
        if (mine.x <= theirs.x + theirs.w && theirs.x <= mine.x + mine.w && mine.y <= theirs.y + theirs.h &&
            theirs.y <= mine.y + mine.h)
            return true;
    }
    return false;
}

void BaseEnemy::OnTriggerStay2D(eng::Collider2D* other) {
    // The active check comes first, so a dead enemy no longer hurts on contact.
    if (!IsActive() || !enemy || !other || !TouchesOwnBody(*other)) return;
    eng::GameObject* target = DamageTarget::BodyObject(other);
    // Objects on the enemy's own layer are spared.
    if (!target || target->Layer() == gameObject()->Layer()) return;
    if (IDamageListener* listener = DamageTarget::Listener(target))
        listener->OnDamage(enemy->Damage(), transform().Position().XY(), gameObject());
}

} // namespace game
