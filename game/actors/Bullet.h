#pragma once
// The ordinary bullet: whatever solid it meets stops it, except bodies on the layer it passes through. A
// body with a damage listener hears "bullet-flesh" (even a hero who shrugs the hit off) and is hurt; every
// hit leaves the impact effect. A hero's bullet tells the achievement monitor whether it found an enemy,
// and a hero who takes an enemy bullet counts towards the bullets caught.
#include "game/actors/BaseBullet.h"

#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace game {

class Bullet : public BaseBullet {
public:
    static constexpr const char* TYPE_NAME = "Bullet";
    static constexpr const char* SOUND_FLESH = "bullet-flesh";
    static constexpr int SOUND_FLESH_VARIANTS = 7;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr const char* PLAYER_LAYER = "Player";

    // The impact effect's template path; empty for none.
    std::string effectPref;

    template <class B> static void Describe(B& t) {
        BaseBullet::Describe(t);
        t.Field("effectPref", &Bullet::effectPref);
    }

protected:
    void Start() override;
    void OnHit(eng::Collider2D* other) override;

private:
    void ReportShot(eng::GameObject* target) const;
    void HurtListener(eng::GameObject* target);
    void ShowImpact() const;

    std::shared_ptr<const eng::Template> effect;
};

} // namespace game
