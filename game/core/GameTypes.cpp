#include "game/core/GameTypes.h"

#include "game/achievements/AchievementsTypes.h"
#include "game/actors/ActorsTypes.h"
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
    RegisterActorsTypes();
    RegisterAchievementsTypes();
}
} // namespace game
