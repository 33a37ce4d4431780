#pragma once
// The boss's fireball: a bullet that deals no damage itself but bursts into its explosion at the first
// thing it meets off its thrower's layer. The explosion is where the fireball was (or where its sweep met
// the wall), never at the origin of the body it hit: the ground's chains sit at the map's corner.
#include "game/actors/BaseBullet.h"

#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace game {

class Fireball : public BaseBullet {
public:
    static constexpr const char* TYPE_NAME = "Fireball";

    std::string ExplosionPref;

    template <class B> static void Describe(B& t) {
        BaseBullet::Describe(t);
        t.Field("ExplosionPref", &Fireball::ExplosionPref);
    }

protected:
    void Start() override;
    void OnHit(eng::Collider2D* other) override;

private:
    std::shared_ptr<const eng::Template> explosion;
};

} // namespace game
