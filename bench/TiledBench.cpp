// Level load, Tiled side: parsing a level-sized map (200 x 40 tiles, 300 objects) and building the collision
// outline of its solid layer. The whole level load, scene included, has 30 ms; this should take a fraction.
#include "engine/core/Log.h"
#include "engine/tiled/SolidOutlineBuilder.h"
#include "engine/tiled/TiledMapLoader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr int WIDTH = 200;
constexpr int HEIGHT = 40;
constexpr int OBJECTS = 300;
// Cell values as the map stores them: tile id plus the tileset's firstgid of 1, so SLOPE is the
// tile with id 1. The top bit is Tiled's flag for a tile mirrored left to right.
constexpr std::uint32_t FULL = 1, SLOPE = 2, FLIP_HORIZONTAL = 0x80000000u;

// A small generator with a fixed start, so the level is the same on every run. The state wraps at
// 32 bits by unsigned arithmetic. The low 8 bits are dropped because they repeat soonest in this
// kind of generator. `below` must be positive; the result runs from 0 to below - 1.
struct Lcg {
    std::uint32_t state = 20240601u;
    int Next(int below) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    }
};

nlohmann::json Property(const std::string& name, const std::string& type, nlohmann::json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// Rolling ground with slopes where it steps up or down, a few pits and floating platforms.
nlohmann::json GroundData(Lcg& random) {
    std::vector<std::uint32_t> cells(WIDTH * HEIGHT, 0);
    // Map data starts at the top row, while the ground is built from the bottom up: column 3 of
    // bottom row 0 lands at 39 * 200 + 3 = 7803.
    auto set = [&](int column, int rowFromBottom, std::uint32_t gid) {
        cells[static_cast<std::size_t>(HEIGHT - 1 - rowFromBottom) * WIDTH + column] = gid;
    };
    int height = 6;
    for (int column = 0; column < WIDTH; ++column) {
        // One column in six, on average, draws a step of -1, 0 or 1, so the ground changes by one
        // row at most, which a single slope tile can bridge.
        const int step = random.Next(6) == 0 ? random.Next(3) - 1 : 0;
        const int next = std::clamp(height + step, 2, 14);
        // The first five columns never become pits. A pit column still takes on the new height, so
        // the ground beyond it may resume a row higher or lower without a slope.
        const bool pit = column > 4 && random.Next(25) == 0;
        if (!pit)
            for (int row = 0; row < std::min(height, next); ++row)
                set(column, row, FULL);
        // The slope sits on top of the lower of the two heights. Going from 6 to 7 fills rows 0 to
        // 5 and puts a rising slope in row 6; going from 6 to 5 fills rows 0 to 4 and puts the
        // mirrored one in row 5.
        if (!pit && next != height)
            set(column, std::min(height, next), next > height ? SLOPE : SLOPE | FLIP_HORIZONTAL);
        height = next;
        // A platform is four cells long, cut off at the map's right edge. The ground climbs at
        // most one row per column, so the columns that follow cannot reach the platform's row and
        // overwrite it.
        if (random.Next(9) == 0)
            for (int i = 0; i < 4 && column + i < WIDTH; ++i)
                set(column + i, height + 4, FULL);
    }
    return cells;
}

nlohmann::json Objects(Lcg& random) {
    nlohmann::json objects = nlohmann::json::array();
    for (int id = 1; id <= OBJECTS; ++id) {
        nlohmann::json object = {{"id", id},
                                 {"name", "Object" + std::to_string(id)},
                                 {"type", id % 3 ? "Objects/Medal" : "Enemies/Walker"},
                                 {"x", random.Next(WIDTH * 16)},
                                 {"y", random.Next(HEIGHT * 16)},
                                 {"width", id % 5 ? 0 : 32},
                                 {"height", id % 5 ? 0 : 16},
                                 {"rotation", 0},
                                 {"visible", true}};
        // Four objects in five are points without a size; the fifth is a 32 x 16 rectangle.
        if (id % 5) object["point"] = true;
        object["properties"] = {Property("Pickup.value", "int", id % 7),
                                Property("Walker.speed", "float", 1.5),
                                Property("parent", "object", std::max(1, id - 1))};
        objects.push_back(std::move(object));
    }
    return objects;
}

std::string LevelJson() {
    // One generator serves the ground first and then the objects, as braces evaluate left to
    // right. Changing how many numbers the ground draws therefore moves all the objects too.
    Lcg random;
    // With y pointing down, the corners come to (0, 16), (16, 16) and (16, 0) in the tile: a
    // triangle that rises to the right.
    const nlohmann::json slope = {
        {"id", 1},
        {"objectgroup",
         {{"objects",
           {{{"id", 1},
             {"x", 0},
             {"y", 16},
             {"polygon", {{{"x", 0}, {"y", 0}}, {{"x", 16}, {"y", 0}}, {{"x", 16}, {"y", -16}}}}}}}}}};
    const nlohmann::json map = {
        {"type", "map"},
        {"orientation", "orthogonal"},
        {"width", WIDTH},
        {"height", HEIGHT},
        {"tilewidth", 16},
        {"tileheight", 16},
        {"infinite", false},
        {"properties",
         {Property("root", "string", "LevelController"), Property("LevelController.time", "float", 90)}},
        {"tilesets",
         {{{"firstgid", 1},
           {"name", "ground"},
           {"image", "ground.png"},
           {"imagewidth", 64},
           {"imageheight", 64},
           {"tilewidth", 16},
           {"tileheight", 16},
           {"columns", 4},
           {"tilecount", 16},
           {"tiles", {slope}}}}},
        {"layers",
         {{{"type", "tilelayer"},
           {"name", "Ground"},
           {"width", WIDTH},
           {"height", HEIGHT},
           {"properties", {Property("solid", "bool", true)}},
           {"data", GroundData(random)}},
          {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", Objects(random)}}}}};
    return map.dump();
}

// Built on the first call and kept, so every benchmark works on the same text.
const std::string& Level() {
    static const std::string json = LevelJson();
    return json;
}

void BM_ParseTiledMap(benchmark::State& state) {
    eng::Log::SetEchoToStderr(false);
    for (auto _ : state) {
        eng::TiledLoadResult result = eng::ParseTiledMap(Level(), "bench.tmj");
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    // Total bytes parsed, from which the library reports throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Level().size()));
}
BENCHMARK(BM_ParseTiledMap)->Unit(benchmark::kMillisecond);

void BM_BuildSolidOutlines(benchmark::State& state) {
    const eng::TiledLoadResult result = eng::ParseTiledMap(Level(), "bench.tmj");
    if (!result) {
        state.SkipWithError(result.error.c_str());
        return;
    }
    // Refers into the parsed map, so `result` has to outlive the loop. The name must match the
    // layer written by LevelJson, as the pointer is not checked.
    const eng::TiledLayer& ground = *result.map->FindLayer("Ground");
    std::size_t points = 0, loops = 0;
    for (auto _ : state) {
        std::vector<eng::WorldLoop> outlines = eng::BuildSolidOutlines(*result.map, ground);
        loops = outlines.size();
        // Reset on each pass, so the counter gives the points of one build and not a running sum.
        points = 0;
        for (const auto& loop : outlines)
            points += loop.size();
        benchmark::DoNotOptimize(outlines);
    }
    state.counters["loops"] = static_cast<double>(loops);
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_BuildSolidOutlines)->Unit(benchmark::kMillisecond);

void BM_ParseAndBuildOutlines(benchmark::State& state) {
    eng::Log::SetEchoToStderr(false);
    for (auto _ : state) {
        eng::TiledLoadResult result = eng::ParseTiledMap(Level(), "bench.tmj");
        if (!result) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        // Nothing else uses the outlines; this keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(eng::BuildSolidOutlines(*result.map, *result.map->FindLayer("Ground")));
    }
}
BENCHMARK(BM_ParseAndBuildOutlines)->Unit(benchmark::kMillisecond);

} // namespace
