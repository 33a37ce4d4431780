/*
 * Moves the rocket by hand: each frame it ages, turns by a random amount, then sweeps the next
 * step and either explodes at the hit or moves to the step's end.
 */
#include "game/enemies/RocketBomb.h"

#include "game/actors/ProjectileSweep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace game {

void RocketBomb::SetDir(int newDir, float /*rotatePower*/, float /*accelPower*/) {
    dir = newDir;
    rotateP = ROTATE_POWER;
    accelP = ACCEL_POWER;
    transform().SetRotation(eng::Random::Range(0.0f, 360.0f));
}

void RocketBomb::Start() {
    Bomb::Start();
    if (eng::Rigidbody2D* b = Body()) b->SetGravityScale(0);
}

void RocketBomb::Update() {
    if (!Age()) return;
    const float dt = eng::Time::deltaTime(services());
    // At 500 degrees a second and a frame of 0.02 s the turn is at most 10 degrees either way.
    const float angle = transform().Rotation() + eng::Random::Range(-1.0f, 1.0f) * rotateP * dt;
    transform().SetRotation(angle);
    // Rotation 0 flies straight down: 0 - 90 gives the direction (0, -1), and rotation 90 gives
    // (1, 0).
    const float down = (angle - 90) * eng::DEG2RAD;
    const eng::Vec2 from = transform().Position().XY();
    const eng::Vec2 to = from + eng::Vec2{std::cos(down), std::sin(down)} * (accelP * dt);
    if (eng::RaycastHit2D hit = ProjectileSweep::Cast(services(), from, to, gameObject()->Layer(), -1)) {
        Bang(hit.point);
        return;
    }
    transform().SetPosition(to);
}

} // namespace game
