/*
 * Gathers the type registration of the game's areas behind one call, which runs each area's own
 * function in turn, from core to main menu.
 */
#include "game/core/GameTypes.h"

#include "game/achievements/AchievementsTypes.h"
#include "game/actors/ActorsTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/core/CoreTypes.h"
#include "game/input/InputTypes.h"
#include "game/lang/LangTypes.h"
#include "game/level/LevelTypes.h"
#include "game/ui/HudTypes.h"
#include "game/ui/LevelScreensTypes.h"
#include "game/ui/MainMenuTypes.h"
#include "game/ui/MenuFrameTypes.h"
#include "game/objects/ObjectsTypes.h"

namespace game {
void RegisterGameTypes() {
    // A new core type is added inside RegisterCoreTypes; this list grows only with another area's
    // function.
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterLangTypes();
    RegisterAudioTypes();
    RegisterLevelTypes();
    RegisterActorsTypes();
    RegisterObjectsTypes();
    RegisterAchievementsTypes();
    RegisterMenuFrameTypes();
    RegisterHudTypes();
    RegisterLevelScreensTypes();
    RegisterMainMenuTypes();
}
} // namespace game
