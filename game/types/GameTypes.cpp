/*
 * Calls the modules' registration functions in a fixed sequence, engine types first and the game's
 * own after them.
 */
#include "game/types/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Trigger.h"
#include "engine/ui/UiTypes.h"

#include "game/achievements/AchievementsTypes.h"
#include "game/actors/ActorsTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/bosses/BossesTypes.h"
#include "game/core/CoreTypes.h"
#include "game/enemies/EnemiesTypes.h"
#include "game/input/InputTypes.h"
#include "game/lang/LangTypes.h"
#include "game/level/LevelTypes.h"
#include "game/objects/ObjectsTypes.h"
#include "game/story/StoryTypes.h"
#include "game/ui/HudTypes.h"
#include "game/ui/MainMenuTypes.h"
#include "game/ui/MenuFrameTypes.h"

namespace game {
// Has no guard of its own and registers no engine types; RegisterAllTypes adds both.
void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterLangTypes();
    RegisterAudioTypes();
    RegisterLevelTypes();
    RegisterActorsTypes();
    RegisterEnemiesTypes();
    RegisterBossesTypes();
    RegisterObjectsTypes();
    RegisterStoryTypes();
    RegisterAchievementsTypes();
    RegisterMenuFrameTypes();
    RegisterHudTypes();
    RegisterMainMenuTypes();
}

void RegisterAllTypes() {
    // A function-local static is initialised once, even when threads arrive together: the first
    // call runs the lambda, others wait for it, and later calls skip it. The value itself carries
    // no meaning.
    static const bool registered = [] {
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        eng::RegisterRenderTypes();
        eng::RegisterUiTypes();
        eng::RegisterSceneTypes();
        RegisterGameTypes();
        return true;
    }();
    (void)registered;
}

} // namespace game
