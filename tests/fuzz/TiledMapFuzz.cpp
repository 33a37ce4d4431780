// libFuzzer target for Tiled maps, from the bytes to the built level: the loader, the solid outline builder
// and the level builder (templates, `Component.field[index]` overrides, references, triggers). No input may
// crash them, and every outline that comes out must still be fit for a chain shape.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TiledLevel.h"
#include "engine/tiled/SolidOutlineBuilder.h"
#include "engine/tiled/TiledMapLoader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A loop that repeats a point or has fewer than three would be refused by Box2D: treat it as a crash.
void CheckLoops(const std::vector<eng::WorldLoop>& loops) {
    for (const eng::WorldLoop& loop : loops) {
        if (loop.size() < 3) __builtin_trap();
        std::set<std::pair<float, float>> seen;
        for (const eng::WorldPoint& p : loop)
            if (!seen.insert({p.x, p.y}).second) __builtin_trap();
    }
}

// One engine for the whole run, its resource root the level tests' (a few templates the maps can name).
eng::Engine& FuzzEngine() {
    static std::unique_ptr<eng::Engine> engine = [] {
        eng::Log::SetEchoToStderr(false);
        eng::EngineConfig config;
        config.assetsRoot = std::string(HOGFRONT_TESTS_DIR) + "/engine/tiledscene/data";
        return std::make_unique<eng::Engine>(config);
    }();
    return *engine;
}

// Builds the level and takes it down again, so every input starts from an empty world.
void BuildLevel(const eng::TiledMap& map) {
    eng::Engine& engine = FuzzEngine();
    eng::World& world = engine.world();
    eng::GameObject* root = eng::BuildTiledLevel(world, engine.resources(), map, "fuzz", "fuzz.tmj");
    if (root) world.Destroy(root);
    world.FlushDestroyed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = FuzzEngine();
    (void)engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // External tile sets read the same bytes, so the fuzzer reaches that parser through "source" too.
    const eng::TiledFileReader sameBytes = [&](const std::string&) {
        return std::optional<std::string>(text);
    };
    const eng::TiledLoadResult result = eng::ParseTiledMap(text, "fuzz.tmj", sameBytes);
    if (!result) return 0;
    const eng::TiledMap& map = *result.map;
    const eng::TiledCoordinates coordinates = map.Coordinates();
    for (const eng::TiledLayer& layer : map.layers) {
        if (layer.kind == eng::TiledLayerKind::Tile) CheckLoops(eng::BuildSolidOutlines(map, layer));
        for (const eng::TiledObject& object : layer.objects) {
            (void)coordinates.ObjectCentre(object, layer.offset);
            (void)coordinates.ObjectPoints(object, layer.offset);
        }
    }
    BuildLevel(map);
    return 0;
}
