#include "game/cutscenes/CreditsGroundScript.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace game {

float CreditsGroundScript::XAt(float p) {
    float a = std::fmod(p * SPEED, SPAN);
    if (a < 0) a += SPAN;
    return SPAN / 2 - a;
}

void CreditsGroundScript::Update() {
    phase += eng::Time::fixedDeltaTime();
    // One whole slide is SPAN / SPEED seconds: past it the phase starts over, and the strip with it.
    const float period = SPAN / SPEED;
    if (phase >= period) phase = std::fmod(phase, period);
    const eng::Vec3 p = transform().LocalPosition();
    transform().SetLocalPosition(eng::Vec3{XAt(phase), 0, p.z});
}

} // namespace game
