// The shipped levels as the game loads them: every map under Levels/ builds with nothing logged as an
// error and names only templates that exist; every level of the chain (from the first forest level along
// nextLevel) has its map, exactly its descriptor's medals, a title in each language and, once the level
// selection has pictures, its own picture.
#include "game/core/LevelSO.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/TiledLevel.h"
#include "engine/scene/Trigger.h"
#include "engine/ui/UiTypes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The engine's asset root and the files read directly below both start from this folder, so the
// raw JSON checks and the engine's loads look at the same assets.
const fs::path ROOT = HOGFRONT_TEST_ASSETS;
const char* const FIRST_LEVEL = "SO/Levels/level-forest-1";
// Compared as a whole string with an object's type, so a medal placed through any other template
// path is not counted.
const char* const MEDAL_TEMPLATE = "Objects/Medal";

// Parsing with exceptions off turns a missing or malformed file into a discarded value instead of
// a throw; callers test is_object() before reading from the result.
Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

struct MapObject {
    std::string name, type;
};

// Every object of the map, groups included; Tiled 1.9 and later write the template as "class".
void CollectObjects(const Json& layers, std::vector<MapObject>& out) {
    // Goes depth first and only appends to out, so medals inside nested groups are found too. A
    // layer without "objects" falls back to an empty array.
    for (const Json& layer : layers) {
        if (layer.contains("layers")) CollectObjects(layer["layers"], out);
        // A "type" key wins whenever it is present, even when empty; "class" is read only if
        // "type" is absent. With neither, the type is an empty string.
        for (const Json& o : layer.value("objects", Json::array()))
            out.push_back({o.value("name", ""), o.value("type", o.value("class", ""))});
    }
}

// An unreadable map gives an empty list, the same as a map without objects, so a caller that must
// tell them apart has to check the JSON itself.
std::vector<MapObject> ObjectsOf(const fs::path& map) {
    std::vector<MapObject> out;
    Json json = ReadJson(map);
    if (json.is_object()) CollectObjects(json.value("layers", Json::array()), out);
    return out;
}

class LevelContentTest : public ::testing::Test {
protected:
    // Types are registered before any level or template is loaded, and the context is attached
    // last because it needs the world of an engine that already exists.
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        game::RegisterGameTypes();
        eng::RegisterUiTypes();
        eng::RegisterAnimTypes();
        eng::RegisterAudioTypes(); // the sound sources some objects carry (the game's sound system registers
                                   // them)
        eng::RegisterPhysicsTypes();
        eng::RegisterRenderTypes();
        eng::RegisterSceneTypes();
        eng::EngineConfig cfg;
        cfg.assetsRoot = ROOT;
        engine = std::make_unique<eng::Engine>(cfg);
        game::Attach(context, engine->world());
    }
    void TearDown() override {
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }
    std::vector<std::shared_ptr<game::LevelSO>> Chain() {
        return game::LevelSO::Chain(engine->resources().Load<game::LevelSO>(FIRST_LEVEL));
    }
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    // Declared after context: members are destroyed in reverse order, so the engine goes first
    // even if TearDown has not reset it.
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(LevelContentTest, EveryMapBuildsWithoutErrorsAndNamesOnlyTemplatesThatExist) {
    std::vector<fs::path> maps;
    for (const auto& entry : fs::directory_iterator(ROOT / "Levels"))
        if (entry.path().extension() == ".tmj") maps.push_back(entry.path());
    // Without this an empty folder would skip the loop and pass.
    ASSERT_FALSE(maps.empty());
    for (const fs::path& map : maps) {
        const std::string name = map.stem().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(ReadJson(map).is_object()) << "not JSON";
        for (const MapObject& o : ObjectsOf(map)) {
            // An object without a type names no template, so there is nothing to look up.
            if (o.type.empty()) continue;
            EXPECT_NE(eng::Template::Load(engine->resources(), o.type), nullptr)
                << "object \"" << o.name << "\" names the missing template \"" << o.type << "\"";
        }
        // A fresh capture for each map ties a logged error to the map named in the trace. Only
        // entries of level Error fail; warnings pass.
        eng::LogCapture log;
        EXPECT_NE(eng::InstantiateTiledLevel(engine->world(), engine->resources(), "Levels/" + name),
                  nullptr);
        for (const eng::LogEntry& e : log.Entries())
            EXPECT_NE(e.level, eng::LogLevel::Error) << e.message;
    }
}

TEST_F(LevelContentTest, EveryChainLevelHasItsMapItsMedalsAndATitleInEachLanguage) {
    auto chain = Chain();
    ASSERT_GE(chain.size(), 3u) << "the three forest levels at least";
    const char* const languages[] = {"English", "Russian", "Ukrainian"};
    // Kept in the order of languages, since the title check uses one index for both.
    std::vector<Json> tables;
    for (const char* language : languages)
        tables.push_back(ReadJson(ROOT / "locales" / (std::string(language) + ".json")));
    for (const auto& level : chain) {
        SCOPED_TRACE(level->name);
        const fs::path map = ROOT / "Levels" / (level->name + ".tmj");
        // A fatal check: the first level without a map ends the test, while wrong medal counts and
        // missing titles let it go on.
        ASSERT_TRUE(fs::exists(map)) << "no map";
        int medals = 0;
        for (const MapObject& o : ObjectsOf(map))
            if (o.type == MEDAL_TEMPLATE) ++medals;
        EXPECT_EQ(medals, level->medals) << "medals on the map against the descriptor";
        for (size_t i = 0; i < tables.size(); ++i) {
            // A level named "level-forest-1" is looked up as "level-forest-1-title". An unreadable
            // table or a missing key both give null, which then fails as a missing title.
            const Json& title =
                tables[i].is_object() ? tables[i].value(level->name + "-title", Json()) : Json();
            // The string test comes first because get<std::string>() throws on any other JSON
            // type.
            EXPECT_TRUE(title.is_string() && !title.get<std::string>().empty())
                << "no title in " << languages[i];
        }
    }
}

TEST_F(LevelContentTest, EveryChainLevelHasAPictureForTheLevelSelection) {
    const fs::path pictures = ROOT / "Levels Thumbs";
    if (!fs::exists(pictures)) GTEST_SKIP() << "no level pictures yet (\"Levels Thumbs\" is missing)";
    for (const auto& level : Chain())
        EXPECT_TRUE(fs::exists(pictures / (level->name + ".png")) ||
                    fs::exists(pictures / (level->name + ".pix")))
            << level->name << " has no picture in \"Levels Thumbs\"";
}

} // namespace
