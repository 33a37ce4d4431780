/*
 * Adds speed times the frame's delta time to the local rotation on every update.
 */
#include "game/core/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotator::Update() {
    transform().SetLocalRotation(transform().LocalRotation() + speed * eng::Time::deltaTime(services()));
}

} // namespace game
