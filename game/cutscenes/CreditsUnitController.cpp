/*
 * Each frame's x is computed from the position stored in Start, not from the last frame's, so
 * rounding never adds up to a drift.
 */
#include "game/cutscenes/CreditsUnitController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

namespace game {

void CreditsUnitController::Start() {
    phase = eng::Random::Effects().Range(0.0f, MAX_START_PHASE);
    startPos = transform().LocalPosition();
}

void CreditsUnitController::Update() {
    constexpr float TURN = 2 * std::numbers::pi_v<float>;
    phase += eng::Time::deltaTime(services());
    // The random start can be many turns in, so fmod removes them all at once.
    if (phase >= TURN) phase = std::fmod(phase, TURN);
    transform().SetLocalPosition(eng::Vec3{startPos.x + SWAY * std::sin(phase), startPos.y, startPos.z});
}

} // namespace game
