// Tiled maps built as levels: templates, overrides, references, events, solid layers, trigger areas, and the
// same level after Tiled has re-saved the map.
#include "engine/assets/EventBinding.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Trigger.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Read-only fixture maps for the tests that use "Levels/level". Tests that write maps work in a
// temporary directory and call Start again with that directory as the root.
const fs::path DATA = fs::path(HOGFRONT_TESTS_DIR) / "engine/tiledscene/data";

// A component with every kind of field a level sets: a number, a list, an object reference and events.
struct Probe : eng::Component {
    // Zero by default, so the 7.5 and 2.5 the tests expect must have come from loaded data.
    float speed = 0;
    std::vector<int> steps;
    eng::Handle<eng::GameObject> target;
    std::vector<eng::EventBinding> onUse;

    // These names are the ones map properties and template files use: "Probe.speed" in a map is
    // the component name, a dot and the field name. Renaming one here breaks that data.
    static void Describe(eng::TypeBuilder<Probe>& t) {
        t.Field("speed", &Probe::speed);
        t.Field("steps", &Probe::steps);
        t.Field("target", &Probe::target);
        t.Field("onUse", &Probe::onUse);
    }
};

// Each test begins with a fresh engine rooted at DATA. A test that needs its own files calls Start
// a second time, which replaces the engine and everything built in it, so object pointers taken
// before that call must not be used after it.
class TiledLevelTest : public ::testing::Test {
protected:
    void SetUp() override { Start(DATA); }
    eng::Services& services() { return engine->services(); }
    // Physics goes first because it was constructed on the engine. The stderr echo is a
    // process-wide setting that Start switched off, so it is put back for whatever runs next.
    void TearDown() override {
        physics.reset();
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    // The asset root is part of the engine's configuration, so changing it means building a new
    // engine. The old pair is torn down in the same order as in TearDown, and the echo is off
    // because many tests provoke errors on purpose.
    void Start(const fs::path& root) {
        physics.reset();
        engine.reset();
        eng::Log::SetEchoToStderr(false);
        // Start runs several times in one process, while the static initialiser runs only on the
        // first call, so Probe is registered once.
        static const bool registered = [] {
            eng::TypeRegistry::RegisterComponent<Probe>("Probe");
            return true;
        }();
        (void)registered;
        eng::EngineConfig cfg;
        cfg.assetsRoot = root;
        engine = std::make_unique<eng::Engine>(cfg);
        physics = std::make_unique<eng::PhysicsSystem>(*engine);
        // The engine receives a plain pointer and the fixture keeps ownership, so physics has to
        // stay alive for as long as frames are run.
        engine->AddSystem(physics.get());
    }

    // The path is relative to root and uses slashes, as in "Holder/Probe". A missing object gives
    // nullptr, which lets tests check for absence as well as presence.
    eng::GameObject* Child(eng::GameObject* root, const std::string& path) {
        eng::Transform* t = root->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }

    // Declared before physics: members are destroyed in reverse order, so physics would still go
    // first without TearDown.
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::PhysicsSystem> physics;
};

// Names, places and components of a built level, one line per object, for comparing two builds.
void Describe(eng::GameObject* o, const std::string& indent, std::ostringstream& out) {
    eng::Vec3 p = o->transform().Position();
    // Numbers go through the stream's default six significant digits, so 1.2345678 and 1.2345681
    // both print as 1.23457 and tiny rounding differences between two builds do not count.
    out << indent << o->Name() << " @" << p.x << "," << p.y << " layer " << o->Layer();
    // Components are written in the order they are held, so the same set in another order makes
    // the summaries differ.
    for (auto& c : o->Components())
        out << " " << c->TypeName();
    out << "\n";
    // Two more spaces per level make the parent of each object part of the text, not only its name
    // and place.
    for (eng::Transform* child : o->transform().Children())
        Describe(child->gameObject(), indent + "  ", out);
}

// Starts at the children and leaves out the root's own line: the compared maps have different
// asset names, and the root of "Levels/level" is called "level". The root's components are
// therefore not compared either.
std::string Summary(eng::GameObject* root) {
    std::ostringstream out;
    for (eng::Transform* child : root->transform().Children())
        Describe(child->gameObject(), "", out);
    return out.str();
}

// The numbers expected here and in the later tests on "Levels/level" mirror the data files, so an
// edit to that map or its templates has to be matched here.
TEST_F(TiledLevelTest, MapBuildsRootLayersAndObjectsWithOverridesReferencesAndEvents) {
    // Captures from before the build until the end of the test, so the event line checked last is
    // seen.
    eng::LogCapture log;
    eng::GameObject* root = eng::Instantiate(services(), "Levels/level");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "level");
    auto* controller = root->GetComponent<Probe>();
    ASSERT_NE(controller, nullptr) << "the map's root property names the controller";
    EXPECT_FLOAT_EQ(controller->speed, 7.5f);

    eng::GameObject* ground = Child(root, "Ground");
    ASSERT_NE(ground, nullptr);
    auto* tiles = ground->GetComponent<eng::TilemapRenderer>();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->TileCount(), 10);
    EXPECT_EQ(tiles->TileSprite(3, 0), "Tiles/blocks#0") << "bottom row of the map is cell row 0";
    EXPECT_FALSE(tiles->HasTile(3, 1));
    EXPECT_EQ(tiles->SortingLayerName(), "Ground");
    EXPECT_EQ(tiles->SortingOrder(), 2);

    eng::GameObject* crate = Child(root, "Crate");
    eng::GameObject* logger = Child(root, "Logger");
    eng::GameObject* probe = Child(root, "Holder/Probe");
    // ASSERT leaves the test at once, which keeps the dereferences below from running on a null
    // pointer.
    ASSERT_TRUE(crate && logger && probe);
    EXPECT_EQ(crate->transform().Position(), (eng::Vec3{2.5f, 4.5f, 0})) << "a rectangle sits at its centre";
    EXPECT_EQ(logger->transform().Position(), (eng::Vec3{1, 3, 0})) << "a point sits at the point";
    EXPECT_EQ(probe->transform().Position(), (eng::Vec3{5, 3, 0}))
        << "the parent property keeps world placement";

    auto* p = probe->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->steps, (std::vector<int>{3, 4}));
    // Compares object identity: the handle must lead to the Crate built in this very level, not
    // merely to something with the same name.
    EXPECT_EQ(p->target.Get(), crate) << "object properties resolve by id";
    ASSERT_EQ(p->onUse.size(), 1u);
    EXPECT_EQ(p->onUse[0].target.Get(), logger);
    // Runs the bindings directly, with no trigger or physics involved, so a failure here points at
    // how the event was loaded or bound.
    eng::InvokeAll(p->onUse);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "logger: used"));
}

TEST_F(TiledLevelTest, ObjectNamingAMissingTemplateIsLeftOutWithAnErrorNamingMapAndObject) {
    eng::LogCapture log;
    eng::GameObject* root = eng::Instantiate(services(), "Levels/level");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Child(root, "Gone"), nullptr);
    EXPECT_NE(Child(root, "Crate"), nullptr);
    // All the pieces must occur in one and the same error. Separate Contains calls would also pass
    // if the map, the object and the template were spread over different log lines.
    bool named = false;
    for (const eng::LogEntry& e : log.Entries())
        named = named ||
                (e.level == eng::LogLevel::Error && e.message.find("Levels/level.tmj") != std::string::npos &&
                 e.message.find("\"Gone\"") != std::string::npos &&
                 e.message.find("Test/Missing") != std::string::npos);
    EXPECT_TRUE(named) << "one error names the map, the object and the template";
}

// Covers two ways to fail: no file at all, and a file whose JSON stops in the middle. Both must
// end in a null root, and the second must also log an error naming the file.
TEST_F(TiledLevelTest, MissingOrMalformedMapGivesNoLevel) {
    EXPECT_EQ(eng::Instantiate(services(), "Levels/nowhere"), nullptr);

    // The random suffix keeps test processes running at the same time out of each other's
    // directory.
    fs::path dir = fs::temp_directory_path() / ("hogfront-level-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "Levels");
    { std::ofstream(dir / "Levels" / "broken.tmj") << "{\"type\": \"map\", \"width\": "; }
    // The unnamed stream above is closed at the end of its statement, so the cut-off JSON is on
    // disk before the new engine looks for it.
    Start(dir);
    eng::LogCapture log;
    EXPECT_EQ(eng::Instantiate(services(), "Levels/broken"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "broken.tmj"));
    fs::remove_all(dir);
}

TEST_F(TiledLevelTest, SolidLayerGivesChainCollidersABoxRestsOn) {
    eng::GameObject* root = eng::Instantiate(services(), "Levels/level");
    ASSERT_NE(root, nullptr);
    eng::GameObject* ground = Child(root, "Ground");
    ASSERT_NE(ground, nullptr);
    // Looks the number up by name, so the test does not depend on where "Ground" stands in the
    // layer table.
    EXPECT_EQ(ground->Layer(), eng::Layers::NameToLayer("Ground"));
    // The layer holds ten tiles, yet exactly one chain is expected: neighbouring tiles share an
    // outline instead of getting a collider each.
    ASSERT_EQ(ground->GetComponents<eng::ChainCollider2D>().size(), 1u);
    // The crate starts at y 4.5 and has to come to rest at 1.25, a fall of 3.25 units, so there
    // must be enough frames for the fall and the settling. The x check shows that it dropped
    // straight down.
    Frames(120);
    eng::GameObject* crate = Child(root, "Crate");
    EXPECT_NEAR(crate->transform().Position().y, 1.25f, 0.02f)
        << "the crate lands on the top of the bottom row";
    EXPECT_NEAR(crate->transform().Position().x, 2.5f, 0.01f);
}

TEST_F(TiledLevelTest, TriggerRectangleFiresItsEventsOnEnterAndExit) {
    eng::LogCapture log;
    eng::GameObject* root = eng::Instantiate(services(), "Levels/level");
    ASSERT_NE(root, nullptr);
    eng::GameObject* zone = Child(root, "Zone");
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(zone->GetComponent<eng::Trigger>(), nullptr);
    auto* box = zone->GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Size(), (eng::Vec2{2, 2}));
    EXPECT_EQ(zone->transform().Position(), (eng::Vec3{8, 3, 0}));

    // The zone is 2 x 2 around (8, 3) and so covers y 2 to 4. The half-unit visitor at (8, 8)
    // covers 7.75 to 8.25 and starts well clear of it.
    eng::GameObject* visitor = engine->world().CreateObject("Visitor");
    visitor->transform().SetPosition(eng::Vec2{8, 8});
    auto* body = visitor->AddComponent<eng::Rigidbody2D>();
    // With gravity the visitor would drop from y 8 towards the zone below and could enter it
    // before the test moves it there.
    body->SetGravityScale(0);
    visitor->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // Frames without an overlap come first, to show that the events do not fire merely because the
    // level was built or a body exists.
    Frames(2);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "logger: in"));

    // Moves the body rather than the transform, then runs frames so that physics can notice the
    // new overlap. The exit event must still be silent at this point.
    body->SetPosition({8, 3});
    Frames(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "logger: in"));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "logger: out"));

    body->SetPosition({8, 8});
    Frames(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "logger: out"));
}

// Asks the shell, which returns 0 when it finds the program on the PATH. The output is thrown away
// because only the exit status matters.
bool TiledInstalled() {
    return std::system("command -v tiled >/dev/null 2>&1") == 0;
}

TEST_F(TiledLevelTest, MapResavedByTiledBuildsTheSameLevel) {
    if (!TiledInstalled()) GTEST_SKIP() << "the tiled program is not installed; round trip not checked";
    fs::path dir = fs::temp_directory_path() / ("hogfront-level-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    // Copies the whole data tree, so that relative references to templates and tile sets still
    // resolve and the re-saved map is written beside the copy, not into DATA.
    fs::copy(DATA, dir, fs::copy_options::recursive);
    // The offscreen platform lets the Qt program run without a display. The quotes keep a
    // directory name with spaces in one piece, and the program's own output goes to tiled.log.
    const std::string command = "cd '" + dir.string() +
                                "' && QT_QPA_PLATFORM=offscreen tiled --export-map json Levels/level.tmj "
                                "Levels/resaved.tmj >tiled.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(fs::exists(dir / "Levels" / "resaved.tmj"));
    // Both maps are then built by one engine from one root, so only the map files can make them
    // differ.
    Start(dir);

    eng::GameObject* original = eng::Instantiate(services(), "Levels/level");
    eng::GameObject* resaved = eng::Instantiate(services(), "Levels/resaved");
    ASSERT_TRUE(original && resaved);
    EXPECT_EQ(Summary(resaved), Summary(original));
    // Guards the comparison above, since two empty summaries would also be equal.
    EXPECT_NE(Summary(original).find("Probe"), std::string::npos);
    auto* p = Child(resaved, "Holder/Probe")->GetComponent<Probe>();
    // Both levels are alive at once and each has a Crate, so this also shows that object ids are
    // resolved within their own map.
    EXPECT_EQ(p->target.Get(), Child(resaved, "Crate"));
    EXPECT_EQ(p->steps, (std::vector<int>{3, 4}));
    fs::remove_all(dir);
}

// An empty 4 x 4 map of 16-pixel tiles with no tile sets and these layers.
eng::Json SmallMap(const eng::Json& layers) {
    // Returned by value so that a caller can extend it: the map property test adds "properties"
    // before writing the file.
    return {{"type", "map"},    {"version", "1.8"},  {"orientation", "orthogonal"},
            {"width", 4},       {"height", 4},       {"tilewidth", 16},
            {"tileheight", 16}, {"infinite", false}, {"tilesets", eng::Json::array()},
            {"layers", layers}};
}

// "Levels/odd.tmj": a one-object map whose object "Odd" (id 7) is a "Test/Thing" with these properties.
void WriteOddMap(const TempDir& dir, const eng::Json& properties) {
    // The type doubles as the template name, so the caller must also write "Test/Thing.json" under
    // the same root.
    const eng::Json object = {{"id", 7},       {"name", "Odd"}, {"type", "Test/Thing"},
                              {"point", true}, {"x", 16},       {"y", 16},
                              {"width", 0},    {"height", 0},   {"properties", properties}};
    const eng::Json objects = {
        {"type", "objectgroup"}, {"id", 1}, {"name", "Objects"}, {"objects", {object}}};
    // The file is overwritten on every call, so callers start a new engine afterwards and the
    // earlier map cannot be served again.
    dir.Write("Levels/odd.tmj", SmallMap(eng::Json::array({objects})).dump());
}

// A property list index must be a small decimal number and may not clash with another property of the same
// field; a bad one was a crash (a parse error, a type error, or gigabytes of list) before the level appeared.
TEST_F(TiledLevelTest, BadListIndexInAPropertyIsAnErrorAndTheObjectLoadsWithoutIt) {
    struct Case {
        // A list of pairs keeps the order in which the properties are written to the map. In each
        // case the one to be refused comes last.
        std::vector<std::pair<std::string, float>> properties;
        std::string bad; // the property the error must name
    };
    // The first five are bad alone: a leading zero, a number too big for 64 bits, one that fits 32
    // bits but would mean two billion elements, a well-formed 1024, and a negative. The rest are
    // valid names that clash by mixing members, indices and the whole value of one field.
    const std::vector<Case> cases = {
        {{{"BoxCollider2D.size[01]", 4}}, "BoxCollider2D.size[01]"},
        {{{"BoxCollider2D.size[99999999999999999999]", 4}}, "BoxCollider2D.size[99999999999999999999]"},
        {{{"BoxCollider2D.size[2000000000]", 4}}, "BoxCollider2D.size[2000000000]"},
        {{{"BoxCollider2D.size[1024]", 4}}, "BoxCollider2D.size[1024]"},
        {{{"BoxCollider2D.size[-1]", 4}}, "BoxCollider2D.size[-1]"},
        {{{"BoxCollider2D.size.x", 3}, {"BoxCollider2D.size.y", 2}, {"BoxCollider2D.size[0]", 9}},
         "BoxCollider2D.size[0]"},
        {{{"BoxCollider2D.size[0]", 3}, {"BoxCollider2D.size[1]", 2}, {"BoxCollider2D.size.x", 9}},
         "BoxCollider2D.size.x"},
        {{{"BoxCollider2D.size[0]", 3}, {"BoxCollider2D.size[1]", 2}, {"BoxCollider2D.size", 9}},
         "BoxCollider2D.size"},
        {{{"BoxCollider2D.size", 9}, {"BoxCollider2D.size[0]", 3}}, "BoxCollider2D.size[0]"},
    };
    TempDir dir;
    dir.Write("Test/Thing.json", R"({"name": "Thing", "components": [{"type": "Probe", "speed": 1},
                                     {"type": "BoxCollider2D", "size": [1, 1]}]})");
    for (const Case& c : cases) {
        // Every case also carries a good override that raises speed from the template's 1 to 2.5,
        // to show that one refused property does not cost the object its others.
        eng::Json properties =
            eng::Json::array({{{"name", "Probe.speed"}, {"type", "float"}, {"value", 2.5}}});
        for (const auto& [name, value] : c.properties)
            properties.push_back({{"name", name}, {"type", "float"}, {"value", value}});
        WriteOddMap(dir, properties);
        Start(dir.Path());
        // Created inside the loop and after Start, so an error from an earlier case cannot satisfy
        // this one.
        eng::LogCapture log;
        eng::GameObject* root = eng::Instantiate(services(), "Levels/odd");
        ASSERT_NE(root, nullptr) << c.bad;
        eng::GameObject* odd = Child(root, "Odd");
        ASSERT_NE(odd, nullptr) << c.bad;
        EXPECT_FLOAT_EQ(odd->GetComponent<Probe>()->speed, 2.5f)
            << c.bad << ": the good override still applies";
        eng::Vec2 size = odd->GetComponent<eng::BoxCollider2D>()->Size();
        // With only size[01] given, the template's (1, 1) stays. With size.x 3, size.y 2 and then
        // size[0] 9, the last is refused and (3, 2) remains. A 9 on either axis fails the check.
        EXPECT_TRUE(size == (eng::Vec2{1, 1}) || size == (eng::Vec2{3, 2}))
            << c.bad << ": the size keeps the template's or the consistent properties' value";
        bool named = false;
        // The quotes around the property name matter: without them "BoxCollider2D.size" would also
        // be found inside "BoxCollider2D.size[0]".
        for (const eng::LogEntry& e : log.Entries())
            named = named || (e.level == eng::LogLevel::Error &&
                              e.message.find("Levels/odd.tmj") != std::string::npos &&
                              e.message.find("\"Odd\" (id 7)") != std::string::npos &&
                              e.message.find("\"" + c.bad + "\"") != std::string::npos);
        EXPECT_TRUE(named) << c.bad << ": one error names the map, the object and the property";
    }
}

// A property whose value cannot be read names the map, the object (name and id) and the field.
TEST_F(TiledLevelTest, ABadPropertyValueNamesTheMapTheObjectAndTheField) {
    struct Case {
        eng::Json property;
        std::string field; // what the error must name besides the map and the object
    };
    // Three kinds of unreadable property: a field the component does not have, three numbers for a
    // two-number vector, and text where a number belongs.
    const std::vector<Case> cases = {
        {{{"name", "Probe.sped"}, {"type", "float"}, {"value", 2}}, "\"sped\""},
        {{{"name", "BoxCollider2D.size"}, {"type", "string"}, {"value", "[1, 2, 3]"}}, "BoxCollider2D.size"},
        {{{"name", "Probe.speed"}, {"type", "string"}, {"value", "fast"}}, "Probe.speed"},
    };
    TempDir dir;
    dir.Write("Test/Thing.json", R"({"name": "Thing", "components": [{"type": "Probe", "speed": 1},
                                     {"type": "BoxCollider2D", "size": [1, 1]}]})");
    for (const Case& c : cases) {
        WriteOddMap(dir, eng::Json::array({c.property}));
        Start(dir.Path());
        eng::LogCapture log;
        eng::GameObject* root = eng::Instantiate(services(), "Levels/odd");
        ASSERT_NE(root, nullptr) << c.field;
        bool named = false;
        // Collects every error so that a failing case prints what was really logged.
        std::string seen;
        for (const eng::LogEntry& e : log.Entries()) {
            if (e.level != eng::LogLevel::Error) continue;
            seen += e.message + "\n";
            named = named || (e.message.find("Levels/odd.tmj") != std::string::npos &&
                              e.message.find("\"Odd\" (id 7)") != std::string::npos &&
                              e.message.find(c.field) != std::string::npos);
        }
        EXPECT_TRUE(named) << c.field << ": no error names the map, the object and the field:\n" << seen;
    }
}

TEST_F(TiledLevelTest, AnUnknownSortingLayerIsAnErrorNamingTheMapAndTheLayer) {
    TempDir dir;
    // One cell holding 0, which is an empty cell in Tiled's format, so the layer needs no tile
    // set.
    auto layer = [](const char* name, const char* sortingLayer) {
        return eng::Json{
            {"type", "tilelayer"},
            {"id", 1},
            {"name", name},
            {"width", 1},
            {"height", 1},
            {"data", {0}},
            {"properties", {{{"name", "sortingLayer"}, {"type", "string"}, {"value", sortingLayer}}}}};
    };
    // The odd spelling in layer "Front" is needed: it has to be a name no sorting layer has.
    // "Back" uses a known one as the counterexample.
    const eng::Json map = {{"type", "map"},
                           {"version", "1.8"},
                           {"orientation", "orthogonal"},
                           {"width", 1},
                           {"height", 1},
                           {"tilewidth", 16},
                           {"tileheight", 16},
                           {"infinite", false},
                           {"tilesets", eng::Json::array()},
                           {"layers", {layer("Front", "Foregorund"), layer("Back", "Default")}}};
    dir.Write("Levels/layers.tmj", map.dump());
    Start(dir.Path());
    eng::LogCapture log;
    // An unknown sorting layer is reported but does not stop the level from being built.
    ASSERT_NE(eng::Instantiate(services(), "Levels/layers"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "Levels/layers.tmj: layer \"Front\": unknown sorting layer \"Foregorund\""));
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "layer \"Back\""));
}

// The map's own properties go through the same path: a bad index there names the map.
TEST_F(TiledLevelTest, BadListIndexInAMapPropertyNamesTheMap) {
    TempDir dir;
    eng::Json map = SmallMap(eng::Json::array());
    // The "root" property puts a Probe on the level's root, and the "Probe." properties then fill
    // it. Index 007 is refused for its leading zeros, so the list ends as {3} instead of growing
    // to reach element 7.
    map["properties"] = {{{"name", "root"}, {"type", "string"}, {"value", "Probe"}},
                         {{"name", "Probe.steps[0]"}, {"type", "int"}, {"value", 3}},
                         {{"name", "Probe.steps[007]"}, {"type", "int"}, {"value", 4}}};
    dir.Write("Levels/odd.tmj", map.dump());
    Start(dir.Path());
    eng::LogCapture log;
    eng::GameObject* root = eng::Instantiate(services(), "Levels/odd");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponent<Probe>()->steps, (std::vector<int>{3}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Levels/odd.tmj: property \"Probe.steps[007]\""));
}

// A map's tile set is read through the resource root, the map's own folder the base: a `source` that climbs
// out of the root or names an absolute path reads nothing, and no log line quotes what such a file holds.
TEST_F(TiledLevelTest, ATilesetSourceOutsideTheRootIsNotRead) {
    TempDir dir;
    // A complete tile set: 64 pixels of image width at 16 per tile gives its 4 columns.
    const std::string tileset = R"({"name": "blocks", "tilewidth": 16, "tileheight": 16, "tilecount": 4,
                                    "columns": 4, "image": "blocks.png", "imagewidth": 64, "imageheight": 16})";
    dir.Write("root/Tiles/blocks.tsj", tileset);
    // The JSON string is never closed, so a reader that did open this file would fail to parse it
    // and might quote the text in its error. The log checks below look for exactly that.
    dir.Write("secret.tsj", R"({"name": "TOP-SECRET-CONTENT that must never reach the log)");
    // The same valid tile set outside the root, so refusing it cannot be put down to bad content.
    dir.Write("blocks.tsj", tileset);
    auto mapWith = [](const std::string& source) {
        const eng::Json map = {{"type", "map"},
                               {"version", "1.8"},
                               {"orientation", "orthogonal"},
                               {"width", 2},
                               {"height", 1},
                               {"tilewidth", 16},
                               {"tileheight", 16},
                               {"infinite", false},
                               {"tilesets", {{{"firstgid", 1}, {"source", source}}}},
                               {"layers",
                                {{{"type", "tilelayer"},
                                  {"id", 1},
                                  {"name", "Ground"},
                                  {"width", 2},
                                  {"height", 1},
                                  {"data", {1, 2}}}}}};
        return map.dump();
    };
    // Climbing with ".." is fine as long as the result stays inside: from root/Levels this reaches
    // root/Tiles.
    dir.Write("root/Levels/inside.tmj", mapWith("../Tiles/blocks.tsj"));
    // From root/Levels two steps up lead to the temporary directory itself, just outside the root.
    // The list covers relative climbs and absolute paths, to files with valid and invalid content.
    const std::vector<std::string> outside = {"../../secret.tsj", "../../blocks.tsj",
                                              "../../../../../etc/passwd",
                                              (dir.Path() / "blocks.tsj").string(), "/etc/passwd"};
    for (std::size_t i = 0; i < outside.size(); ++i)
        dir.Write("root/Levels/out" + std::to_string(i) + ".tmj", mapWith(outside[i]));
    // The root is the subdirectory, which is what puts the two files written beside it out of
    // bounds.
    Start(dir.Path() / "root");

    eng::GameObject* inside = eng::Instantiate(services(), "Levels/inside");
    ASSERT_NE(inside, nullptr);
    // Column 1 holds tile number 2, and the set's numbers begin at 1, so this is tile 2 - 1 = 1 of
    // the set.
    EXPECT_EQ(Child(inside, "Ground")->GetComponent<eng::TilemapRenderer>()->TileSprite(1, 0),
              "Tiles/blocks#1");
    for (std::size_t i = 0; i < outside.size(); ++i) {
        SCOPED_TRACE(outside[i]);
        eng::LogCapture log;
        EXPECT_EQ(eng::Instantiate(services(), "Levels/out" + std::to_string(i)), nullptr);
        bool named = false;
        for (const eng::LogEntry& e : log.Entries()) {
            named =
                named || (e.level == eng::LogLevel::Error &&
                          e.message.find("Levels/out" + std::to_string(i) + ".tmj") != std::string::npos &&
                          e.message.find("tilesets[0].source") != std::string::npos);
            EXPECT_EQ(e.message.find("TOP-SECRET"), std::string::npos) << e.message;
            // Password files on Unix systems commonly begin with this text, so finding it would
            // mean that /etc/passwd had been read and quoted.
            EXPECT_EQ(e.message.find("root:x"), std::string::npos) << e.message;
        }
        EXPECT_TRUE(named) << "one error names the map and the member";
    }
}

} // namespace
