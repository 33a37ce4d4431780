#include "game/core/GameTypes.h"

#include "game/achievements/AchievementsTypes.h"
#include "game/actors/ActorsTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/core/CoreTypes.h"
#include "game/input/InputTypes.h"
#include "game/level/LevelTypes.h"
#include "game/ui/MenuFrameTypes.h"

namespace game {
void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterAudioTypes();
    RegisterLevelTypes();
    RegisterActorsTypes();
    RegisterAchievementsTypes();
    RegisterMenuFrameTypes();
}
} // namespace game
