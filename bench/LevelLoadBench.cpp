// Level load, scene side: a level-sized map (200 x 40 tiles, 300 objects from templates, with overrides,
// references and trigger areas) built into the scene. The budget for the whole level load is 30 ms.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Generates a tile map and two object templates as JSON, writes them to a fresh temporary folder
// and times how long the engine takes to instantiate the map. The folder becomes the engine's
// assets root, so the files have to exist before the first load, and the paths used in the objects
// and in the load call must match the file names written. Each pass builds the level with the
// clock running, then destroys it with the clock stopped.
constexpr int WIDTH = 200;
constexpr int HEIGHT = 40;
constexpr int OBJECTS = 300;
constexpr int GROUND_ROWS = 6;

nlohmann::json Property(const std::string& name, const std::string& type, nlohmann::json value) {
    // Each inner pair starts with a string, so the JSON library builds an object here and not an
    // array of arrays.
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

nlohmann::json Objects() {
    // The fixed seed gives the same positions on every run, which keeps timings comparable.
    std::mt19937 random(20261223u);
    nlohmann::json objects = nlohmann::json::array();
    for (int id = 1; id <= OBJECTS; ++id) {
        const int x = static_cast<int>(random() % (WIDTH * 16));
        // Keeps y within 0 to 543 pixels, above the ground, which starts at row 34 (34 * 16 =
        // 544).
        const int y = static_cast<int>(random() % ((HEIGHT - GROUND_ROWS) * 16));
        nlohmann::json object = {{"id", id},      {"name", "Object" + std::to_string(id)},
                                 {"x", x},        {"y", y},
                                 {"width", 16},   {"height", 16},
                                 {"rotation", 0}, {"visible", true}};
        // Tested before the odd/even split, because multiples of ten are even too. Of 300 objects,
        // 30 become triggers, 150 crates and 120 loggers.
        if (id % 10 == 0) {
            object["type"] = "";
            object["width"] = 48;
            object["properties"] = {Property("trigger", "bool", true),
                                    Property("Trigger.onEnter[0].target", "object", id - 1),
                                    Property("Trigger.onEnter[0].op", "string", "Log"),
                                    Property("Trigger.onEnter[0].arg", "string", "enter")};
        } else if (id % 2) {
            object["type"] = "Bench/Crate";
            object["properties"] = {Property("Rigidbody2D.mass", "float", 2)};
        } else {
            object["type"] = "Bench/Logger";
            object["point"] = true;
            // Ids here are even, so id - 1 is odd and names a crate already in the list: object 2
            // is parented to crate 1.
            object["properties"] = {Property("LogMessage.prefix", "string", "bench "),
                                    Property("parent", "object", id - 1)};
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

std::string MapJson() {
    std::vector<int> cells(WIDTH * HEIGHT, 0);
    // Fills rows 34 to 39 and leaves the rest 0, meaning no tile. Columns 5, 22, 39 and so on stay
    // empty, which breaks the ground into separate stretches; elsewhere ids cycle through 1 to 3,
    // so column 6 gets 1 and column 7 gets 2.
    for (int row = HEIGHT - GROUND_ROWS; row < HEIGHT; ++row)
        for (int column = 0; column < WIDTH; ++column)
            cells[static_cast<std::size_t>(row) * WIDTH + column] = (column % 17 == 5) ? 0 : 1 + (column % 3);
    const nlohmann::json map = {
        {"type", "map"},
        {"orientation", "orthogonal"},
        {"width", WIDTH},
        {"height", HEIGHT},
        {"tilewidth", 16},
        {"tileheight", 16},
        {"infinite", false},
        {"tilesets",
         {{{"firstgid", 1},
           {"name", "ground"},
           {"image", "../Tiles/ground.png"},
           {"imagewidth", 64},
           {"imageheight", 64},
           {"tilewidth", 16},
           {"tileheight", 16},
           {"columns", 4},
           {"tilecount", 16}}}},
        {"layers",
         {{{"type", "tilelayer"},
           {"name", "Ground"},
           {"width", WIDTH},
           {"height", HEIGHT},
           {"properties", {Property("solid", "bool", true), Property("sortingLayer", "string", "Default")}},
           {"data", cells}},
          {{"type", "tilelayer"}, {"name", "Back"}, {"width", WIDTH}, {"height", HEIGHT}, {"data", cells}},
          {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", Objects()}}}}};
    return map.dump();
}

// A resource root of its own: the map and the two templates its objects name.
fs::path MakeRoot() {
    // The random suffix keeps runs from sharing a folder.
    fs::path root =
        fs::temp_directory_path() / ("hogfront-levelbench-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "Levels");
    fs::create_directories(root / "Bench");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(root / "Bench" / "Crate.json")
        << R"({"name": "Crate", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1]}]})";
    std::ofstream(root / "Bench" / "Logger.json")
        << R"({"name": "Logger", "components": [{"type": "LogMessage"}]})";
    std::ofstream(root / "Levels" / "bench.tmj") << MapJson();
    return root;
}

void BM_LoadLevelIntoScene(benchmark::State& state) {
    eng::Log::SetEchoToStderr(false);
    const fs::path root = MakeRoot();
    eng::EngineConfig cfg;
    cfg.assetsRoot = root;
    auto engine = std::make_unique<eng::Engine>(cfg);
    auto physics = std::make_unique<eng::PhysicsSystem>(*engine);
    engine->AddSystem(physics.get());
    std::size_t built = 0;
    for (auto _ : state) {
        eng::GameObject* level = eng::Instantiate(engine->services(), "Levels/bench");
        if (!level) {
            state.SkipWithError("the bench level did not load");
            // Leaves the loop without returning, so the cleanup below still runs.
            break;
        }
        built = level->transform().ChildCount();
        // Destroying the level and running a frame are kept out of the measured time.
        state.PauseTiming();
        engine->world().Destroy(level);
        engine->RunFrame();
        state.ResumeTiming();
    }
    state.counters["children"] = static_cast<double>(built);
    // The physics system was built on the engine, so it goes first; the folder goes last, once
    // nothing uses it as a root.
    physics.reset();
    engine.reset();
    fs::remove_all(root);
}
BENCHMARK(BM_LoadLevelIntoScene)->Unit(benchmark::kMillisecond);

} // namespace
