/*
 * Asks the world to destroy the object this component sits on.
 */
#include "game/core/SinglePlayEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void SinglePlayEffect::OnCompleate() {
    gameObject()->GetWorld().Destroy(gameObject());
}

} // namespace game
