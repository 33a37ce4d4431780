#pragma once
// The blast every bomb, mine and fireball leaves: it hurts what is inside its area in its first t seconds
// (then its collider goes off), and stays on screen until its animation calls Destroy, or at the latest
// maxLifeTime after it appeared, so a clip without that event does not leave it forever.
#include "game/actors/DamagerBehaviour.h"

#include "engine/core/Handle.h"

namespace eng {
class Collider2D;
}

namespace game {

class Explosion : public DamagerBehaviour {
public:
    static constexpr const char* TYPE_NAME = "Explosion";
    static constexpr float LIFETIME_CAP = 10;

    // Seconds the damaging collider stays on.
    float t = 0.1f;
    float maxLifeTime = 2;

    template <class B> static void Describe(B& b) {
        DamagerBehaviour::Describe(b);
        b.Field("t", &Explosion::t).Field("maxLifeTime", &Explosion::maxLifeTime);
        b.Op("Destroy", &Explosion::Destroy);
    }

    void Destroy();
    bool IsDamaging() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    eng::Handle<eng::Collider2D> coll;
    float lifeTime = 0;
    bool destroyed = false;
};

} // namespace game
