#include "game/core/GameTypes.h"

#include "game/audio/AudioTypes.h"
#include "game/core/CoreTypes.h"
#include "game/input/InputTypes.h"

namespace game {
void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterAudioTypes();
}
} // namespace game
