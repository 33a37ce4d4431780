/*
 * Animates an object's scale from zero to its original size while three optional rings turn. Start
 * stores the original scale, and Update passes one fixed step a frame to Advance, which does the
 * rest.
 */
#include "game/objects/TeleportAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace game {

void TeleportAnimator::Start() {
    baseScale = transform().LocalScale();
    // Nothing shows before the first frame grows it.
    transform().SetLocalScale(eng::Vec2{0, 0});
}

void TeleportAnimator::Update() {
    Advance(eng::Time::fixedDeltaTime());
}

void TeleportAnimator::Advance(float s) {
    const struct {
        eng::GameObject* ring;
        float speed;
    } rings[] = {{t1.Get(), SPIN1}, {t2.Get(), SPIN2}, {t3.Get(), SPIN3}};
    for (const auto& r : rings)
        if (r.ring) r.ring->transform().SetLocalRotation(r.ring->transform().LocalRotation() + r.speed * s);
    // Sets the exact size once the growth is over; the rings above keep turning.
    if (progress >= 1) {
        transform().SetLocalScale(baseScale);
        return;
    }
    progress += s;
    const float m = 1 - progress;
    // Halfway, m is 0.5: the size is 0.75 of full and the wobble at most 0.75 * 0.25, about 19
    // percent.
    const float grow = 1 - m * m;
    transform().SetLocalScale(
        eng::Vec2{baseScale.x * grow * (1 + WOBBLE * std::sin(WOBBLE_RATE * progress) * m * m),
                  baseScale.y * grow * (1 + WOBBLE * std::cos(WOBBLE_RATE * progress) * m * m)});
}

} // namespace game
