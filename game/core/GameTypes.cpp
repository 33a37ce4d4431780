#include "game/core/GameTypes.h"

#include "game/audio/AudioTypes.h"
#include "game/core/CoreTypes.h"
#include "game/input/InputTypes.h"
#include "game/level/LevelTypes.h"

namespace game {
void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterAudioTypes();
    RegisterLevelTypes();
}
} // namespace game
