/*
 * Registers the story's components under the names the engine knows them by, and adds a status
 * field that reports the running cutscene.
 */
#include "game/story/StoryTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/cutscenes/CutsceneState.h"
#include "game/run/RunHooks.h"
#include "game/story/CutsceneCameraController.h"
#include "game/story/CutsceneIntro.h"
#include "game/story/CutsceneOutro.h"
#include "game/story/CutsceneScenes.h"

namespace game {

void RegisterStoryTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<CutsceneCameraController>("CutsceneCameraController");
    TypeRegistry::RegisterComponent<CutsceneIntro>("CutsceneIntro");
    TypeRegistry::RegisterComponent<CutsceneOutro>("CutsceneOutro");
    TypeRegistry::RegisterComponent<CutsceneBunker>("CutsceneBunker");
    TypeRegistry::RegisterComponent<CutsceneDrubek>("CutsceneDrubek");
    TypeRegistry::RegisterComponent<CutsceneZemfor>("CutsceneZemfor");
    // The state is looked up on each query instead of being captured, so the field follows
    // whichever run is bound. With no state, or no scene running, it gives null.
    AddStatusField("cutscene", []() -> nlohmann::ordered_json {
        CutsceneState* state = RunServices().Find<CutsceneState>();
        if (!state || !state->running) return nullptr;
        return state->runningName;
    });
}

} // namespace game
