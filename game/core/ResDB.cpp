/*
 * Keeps the effect templates and creates effect objects from them. Init fills a map held in the
 * run's CoreState and has to run before Get or Spawn can find anything. Spawn looks the id up
 * through Get and instantiates the template in the engine's world. An effect that could not be
 * loaded has no entry, so asking for it gives null.
 */
#include "game/core/ResDB.h"

#include "game/core/CoreState.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/run/RunServices.h"

#include <utility>

namespace game {

std::map<std::string, std::shared_ptr<const eng::Template>>& ResDB::Effects() {
    return BoundCoreState().effects;
}

void ResDB::Init() {
    auto& effects = Effects();
    // Cleared before the engine is looked up, so repeating Init leaves no old templates behind,
    // even when there is no engine.
    effects.clear();
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine) return;
    const std::pair<const char*, const char*> table[] = {{BLOOD, BLOOD_TEMPLATE},
                                                         {PICKUPFX, PICKUPFX_TEMPLATE}};
    for (auto& [id, path] : table) {
        if (!engine->resources().Exists(path, ".json")) {
            eng::Log::Warning(std::string("ResDB: no effect template \"") + path + ".json\"; the \"" + id +
                              "\" effect is not shown");
            continue;
        }
        // A template that is there but broken logs its own errors and is left out the same way.
        if (auto t = eng::Template::Load(engine->resources(), path)) effects[id] = t;
    }
}

std::shared_ptr<const eng::Template> ResDB::Get(const std::string& id) {
    auto& effects = Effects();
    // Uses find because operator[] would add an empty entry for an unknown id.
    auto it = effects.find(id);
    return it == effects.end() ? nullptr : it->second;
}

eng::GameObject* ResDB::Spawn(const std::string& id, eng::Vec3 position, eng::GameObject* parent) {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    auto t = Get(id);
    return t && engine ? t->Instantiate(engine->world(), position, parent) : nullptr;
}

} // namespace game
