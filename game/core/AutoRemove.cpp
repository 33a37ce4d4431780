/*
 * Counts `time` down in Update and, at zero or below, has the world destroy the owning object.
 */
#include "game/core/AutoRemove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void AutoRemove::Update() {
    time -= eng::Time::fixedDeltaTime();
    if (time <= 0) Destroy();
}

void AutoRemove::Destroy() {
    gameObject()->GetWorld().Destroy(gameObject());
}

} // namespace game
