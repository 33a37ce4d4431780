#pragma once
// The wandering rocket a falling bomber scatters: no gravity, a random heading, then it creeps along its
// own downward axis at accelP units a second while wobbling by up to rotateP degrees a second, and goes off
// like a bomb at the first thing it meets (its moves are swept, so it never slips through a wall) or when
// its life runs out.
#include "game/enemies/Bomb.h"

namespace game {

class RocketBomb : public Bomb {
public:
    static constexpr const char* TYPE_NAME = "RocketBomb";
    static constexpr float ROTATE_POWER = 500;
    static constexpr float ACCEL_POWER = 5;

    int dir = 0;
    float rotateP = ROTATE_POWER;
    float accelP = ACCEL_POWER;

    template <class B> static void Describe(B& t) { Bomb::Describe(t); }

    // Records dir; the powers passed are not used: every rocket flies the same way, from a random heading.
    void SetDir(int newDir, float rotatePower, float accelPower);

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
