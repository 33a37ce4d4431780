// Feeds bytes as an object template or scene node: checking and building it must never crash, whatever the
// members, types and nesting.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// Offers templates fields of many kinds, including a list and a reference to another object, so
// the input can pair each with JSON of any shape.
struct Part : eng::Component {
    float speed = 1;
    int hits = 0;
    std::string sound;
    eng::Vec3 offset;
    eng::Color tint;
    std::vector<float> steps;
    eng::Handle<eng::GameObject> target;
    static void Describe(eng::TypeBuilder<Part>& t) {
        t.Field("speed", &Part::speed).Field("hits", &Part::hits).Field("sound", &Part::sound);
        t.Field("offset", &Part::offset).Field("tint", &Part::tint).Field("steps", &Part::steps);
        t.Field("target", &Part::target);
    }
};

// Created on the first input and never deleted, so the component type is registered once and every
// input shares one world.
eng::Engine& TheEngine() {
    static eng::Engine* engine = [] {
        eng::Log::SetEchoToStderr(false);
        eng::TypeRegistry::RegisterComponent<Part>("Part");
        eng::EngineConfig cfg;
        cfg.assetsRoot = std::filesystem::temp_directory_path();
        return new eng::Engine(cfg);
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = TheEngine();
    // Malformed text gives a discarded value instead of an exception.
    eng::Json node = eng::Json::parse(reinterpret_cast<const char*>(data),
                                      reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (node.is_discarded()) return 0;
    std::vector<std::string> errors;
    // Errors are collected but not judged; a null result just means there is nothing to build.
    auto t = eng::Template::FromJson(engine.resources(), node, "fuzz.json", errors);
    if (t) {
        eng::GameObject* o = t->Instantiate(engine.world());
        // Destroyed straight away, since objects left in the shared world would pile up from input
        // to input.
        if (o) engine.world().Destroy(o);
        // Runs even when nothing was instantiated, so the engine also steps after a failed build.
        engine.RunFrame();
    }
    return 0;
}
