#pragma once
// A bomb: the first solid body it runs into sets it off (a real collision; triggers do not count), and
// so does the end of its life, so a bomb that comes to rest somewhere nothing reaches still goes off. It
// leaves its explosion, bangs, and tells OnBangEvent, once.
//
// Bombs fly on a layer of their own that meets the ground and the heroes but not the enemies, so a bomb
// dropped from inside its thrower does not go off at once.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace eng {
class Rigidbody2D;
}

namespace game {

class Bomb : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Bomb";
    static constexpr const char* SOUND_BANG = "bang";
    static constexpr int SOUND_BANG_VARIANTS = 3;
    static constexpr float SOUND_VOLUME = 0.75f;
    static constexpr float LIFETIME_CAP = 60;

    using OnBangDel = eng::MulticastDel<>;

    std::string ExplosionPref;
    // Seconds before it goes off by itself.
    float maxLifeTime = 10;
    OnBangDel OnBangEvent;

    template <class B> static void Describe(B& t) {
        t.Field("ExplosionPref", &Bomb::ExplosionPref).Field("maxLifeTime", &Bomb::maxLifeTime);
    }

    eng::Rigidbody2D* Body() const { return body.Get(); }
    bool HasBanged() const { return banged; }
    // Goes off now, at `at`: the explosion, the bang, the event; the bomb is removed.
    void Bang(eng::Vec2 at);

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

protected:
    void Start() override;
    void Update() override;
    // The age; false once the bomb has gone off.
    bool Age();

private:
    eng::Handle<eng::Rigidbody2D> body;
    std::shared_ptr<const eng::Template> explosion;
    float lifeTime = 0;
    bool banged = false;
};

} // namespace game
