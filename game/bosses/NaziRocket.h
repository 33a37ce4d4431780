#pragma once
// The launchers' rocket (players know it as "rocket"): it flies level along x at `speed` towards `dir`,
// puffing smoke behind it every 0.1 s, and goes off at the first thing it meets: the blast comes at the
// contact point (where its swept move met the thing, or the first contact point of a collision), or where
// it is when it has no point. The blast is put on the default layer, which spares nobody: Zemfor and the
// heroes alike. A rocket that meets nothing goes off at the end of its life.
#include "game/core/SimpleTimer.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace game {

class NaziRocket : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "NaziRocket";
    static constexpr float SMOKE_INTERVAL = 0.1f;
    static constexpr float SMOKE_SCALE = 2;
    static constexpr float LIFETIME_CAP = 30;
    static constexpr const char* SOUND_BANG = "bang";
    static constexpr int SOUND_BANG_VARIANTS = 3;
    static constexpr float SOUND_VOLUME = 0.8f;

    float speed = 10;
    std::int32_t dir = 1;
    std::string ExplosionPref;
    std::string SmokePref;
    eng::Handle<eng::GameObject> smokePoint;
    // Seconds before it goes off by itself.
    float maxLifeTime = 8;

    static void Describe(eng::TypeBuilder<NaziRocket>& t) {
        t.Field("speed", &NaziRocket::speed)
            .Field("dir", &NaziRocket::dir)
            .Field("ExplosionPref", &NaziRocket::ExplosionPref)
            .Field("SmokePref", &NaziRocket::SmokePref)
            .Field("smokePoint", &NaziRocket::smokePoint)
            .Field("maxLifeTime", &NaziRocket::maxLifeTime);
    }

    bool HasBlown() const { return blown; }
    const SimpleTimer& SmokeTimer() const { return smokeTimer; }
    // Goes off at `at`: the blast on the default layer, the bang; the rocket is removed.
    void Blast(eng::Vec2 at);

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnSmoke();

    SimpleTimer smokeTimer;
    std::shared_ptr<const eng::Template> explosion;
    std::shared_ptr<const eng::Template> smoke;
    float lifeTime = 0;
    bool blown = false;
};

} // namespace game
