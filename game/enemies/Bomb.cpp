/*
 * Contact and old age both end in Bang, where the banged flag lets only the first caller through.
 * Update adds each frame's time through Age, which also reports whether the bomb is still waiting
 * to go off.
 */
#include "game/enemies/Bomb.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace game {

void Bomb::Start() {
    body = gameObject()->GetComponent<eng::Rigidbody2D>();
    explosion = CombatReach::LoadTemplate(ExplosionPref);
    if (!explosion) CombatReach::Warn(*this, "no explosion \"" + ExplosionPref + "\"; it only bangs");
}

void Bomb::Update() {
    Age();
}

bool Bomb::Age() {
    if (banged) return false;
    lifeTime += eng::Time::deltaTime(services());
    // The cap wins over a larger maxLifeTime: 90 still goes off at 60 seconds, while the default
    // 10 stands.
    if (lifeTime >= std::min(maxLifeTime, LIFETIME_CAP)) Bang(transform().Position().XY());
    return !banged;
}

void Bomb::OnCollisionEnter2D(const eng::Collision2D& /*collision*/) {
    Bang(transform().Position().XY());
}

void Bomb::Bang(eng::Vec2 at) {
    if (banged) return;
    // Set before the rest, so a handler of OnBangEvent that calls Bang again returns at once.
    banged = true;
    if (explosion)
        if (eng::GameObject* fx = explosion->Instantiate(gameObject()->GetWorld(), eng::Vec3{at.x, at.y, 0}))
            fx->transform().SetRotation(transform().Rotation());
    AudioController::PlaySoundRnd(SOUND_BANG, SOUND_BANG_VARIANTS, SOUND_VOLUME,
                                  eng::Random::Effects().Range(0.75f, 1.25f));
    gameObject()->GetWorld().Destroy(gameObject());
    OnBangEvent();
}

} // namespace game
