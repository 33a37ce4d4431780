#include "game/core/LevelLoader.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"

namespace game {

LevelLoader::MapBuilder& LevelLoader::Builder() {
    static MapBuilder builder;
    return builder;
}

void LevelLoader::SetMapBuilder(MapBuilder builder) {
    Builder() = std::move(builder);
}

eng::GameObject* LevelLoader::Load(const std::string& levelName) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine || levelName.empty()) return nullptr;
    std::string path = LEVELS_FOLDER + levelName;
    eng::Resources& resources = engine->resources();
    // The template is looked for as .json only: the resource store would otherwise read a Tiled map as one.
    if (resources.Exists(path, ".json")) {
        auto level = eng::Template::Load(resources, path);
        return level ? level->Instantiate(engine->world()) : nullptr;
    }
    if (Builder() && resources.Exists(path, ".tmj")) return Builder()(path);
    return nullptr;
}

} // namespace game
