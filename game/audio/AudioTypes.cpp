/*
 * Enters AudioController in the engine's type registry under the class's own TYPE_NAME.
 */
#include "game/audio/AudioTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/AudioController.h"

namespace game {

void RegisterAudioTypes() {
    eng::TypeRegistry::RegisterComponent<AudioController>(AudioController::TYPE_NAME);
}

} // namespace game
