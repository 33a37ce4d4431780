#pragma once
// A projectile that flies straight at a constant speed until it hits something or its life runs out. Each
// frame's move is swept (see ProjectileSweep), so a fast bullet stops at a thin wall instead of passing it;
// what it does on a hit is its subtype's business.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>

namespace eng {
class Collider2D;
}

namespace game {

class BaseBullet : public eng::Component {
public:
    // No flying object outlives this, whatever its data says.
    static constexpr float LIFETIME_CAP = 60;

    float speed = 10;
    std::int32_t damage = 5;
    // Its length scales the speed.
    eng::Vec2 direction{1, 0};
    float lifeTime = 0;
    float maxLifeTime = 5;
    // The layer the bullet passes through (its shooter's); -1 for none.
    std::int32_t ignoreLayer = -1;
    // The shooter, reported as the source of the damage; empty once the shooter is gone.
    eng::Handle<eng::GameObject> damager;

    template <class B> static void Describe(B& t) {
        t.Field("speed", &BaseBullet::speed).Field("damage", &BaseBullet::damage);
        t.Field("direction", &BaseBullet::direction).Field("maxLifeTime", &BaseBullet::maxLifeTime);
        t.Field("ignoreLayer", &BaseBullet::ignoreLayer);
    }

    // Sets the direction and turns the bullet to face it.
    virtual void SetDirection(eng::Vec2 dir);
    virtual void Destroy();
    bool IsDestroyed() const { return destroyed; }

    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    BaseBullet() = default;
    void Update() override;
    // The bullet met `other` (by overlap or by the sweep); the bullet stands where it met it.
    virtual void OnHit(eng::Collider2D* other) = 0;

private:
    bool destroyed = false;
};

} // namespace game
