/*
 * Finds the content file behind a level's asset name and instantiates it in the engine's world.
 * Both functions need an engine in the run's services and a name that is not empty, and otherwise
 * answer null or false. HasContent tests for the same two formats that Load reads.
 */
#include "game/core/LevelLoader.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/TiledLevel.h"
#include "game/run/RunServices.h"

namespace game {

eng::GameObject* LevelLoader::Load(const std::string& levelName) {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine || levelName.empty()) return nullptr;
    const std::string path = LEVELS_FOLDER + levelName;
    eng::Resources& resources = engine->resources();
    // Asked first, and only by its own extension: the template reader would otherwise take a map for one.
    if (eng::IsTiledLevel(resources, path))
        return eng::InstantiateTiledLevel(engine->world(), resources, path);
    // Without either file the level is empty, so it returns here before the template reader is
    // asked for a missing file.
    if (!resources.Exists(path, ".json")) return nullptr;
    auto level = eng::Template::Load(resources, path);
    return level ? level->Instantiate(engine->world()) : nullptr;
}

bool LevelLoader::HasContent(const std::string& levelName) {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine || levelName.empty()) return false;
    const std::string path = LEVELS_FOLDER + levelName;
    return eng::IsTiledLevel(engine->resources(), path) || engine->resources().Exists(path, ".json");
}

} // namespace game
