#pragma once
// What every enemy with hit points shares: its record built from its descriptor, contact damage to any
// damageable body on another layer that stays in its trigger area (every physics step; the hero's
// invulnerability decides how often that costs hit points), turning towards whatever hit it, blood, a red
// flash, and death: the component stops, and every collider of the enemy and its children goes off, so a
// corpse is never hit, touched or counted again. The corpse stays (its subtype plays the death) until the
// level reloads.
//
// Bodies a projectile must hit carry a solid collider (the hurtbox); the contact area is a separate trigger,
// since triggers never meet triggers.
#include "game/actors/BaseMoveController.h"
#include "game/actors/Enemy.h"
#include "game/actors/IDamageListener.h"
#include "game/actors/IEnemyOwner.h"
#include "game/core/DamagerEnemySO.h"

#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class Animator;
}

namespace game {

class BaseEnemy : public BaseMoveController, public IDamageListener, public IEnemyOwner {
public:
    static constexpr const char* TYPE_NAME = "BaseEnemy";
    static constexpr float BLOOD_HEIGHT = 0.5f;

    std::shared_ptr<DamagerEnemySO> damageEnemySO;
    bool isDamageFlip = true;
    bool isStartFacingRight = true;

    template <class B> static void Describe(B& t) {
        BaseMoveController::Describe(t);
        t.Field("damageEnemySO", &BaseEnemy::damageEnemySO);
        t.Field("isDamageFlip", &BaseEnemy::isDamageFlip);
        t.Field("isStartFacingRight", &BaseEnemy::isStartFacingRight);
    }

    BaseEnemy() {
        groundCheckRange = DEFAULT_GROUND_CHECK_RANGE;
        preFacingRight = true;
    }

    eng::Animator* Animator() const { return animator.Get(); }
    // Alive and not yet switched off; false for a corpse, and for an enemy that was never set up.
    bool IsAlive() const { return enemy && enemy->IsAlive(); }

    // IEnemyOwner
    game::Enemy* EnemyRecord() override { return enemy.get(); }
    void CreateEnemy() override;

    // IDamageListener
    game::Destroyable* Destroyable() final { return enemy.get(); }
    eng::Transform& Transform() final { return transform(); }
    void Kill() final;
    // Always taken.
    bool OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) override;

    void OnTriggerStay2D(eng::Collider2D* other) override;

protected:
    void Start() override;
    virtual void Enemy_OnDie();
    void SpawnBlood(float height) const;

private:
    // True when `other` overlaps one of the colliders on this object itself (not a child's).
    bool TouchesOwnBody(const eng::Collider2D& other) const;

    std::unique_ptr<game::Enemy> enemy;
    eng::Handle<eng::Animator> animator;
};

} // namespace game
