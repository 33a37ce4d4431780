// The layer names and collision rules: the project's file, its agreement with the built-in defaults, and what
// happens with missing or broken settings.
#include "PhysicsFixture.h"

#include "engine/assets/Resources.h"
#include "engine/physics/LayerSettings.h"
#include "support/TempDir.h"

namespace {

using eng::CollisionMatrix;
using eng::Layers;

// Checks layer names and collision rules by loading settings directly, by asking a physics system
// for its matrix, and by looking names up through the static Layers functions. The first two tests
// run against the project's own assets. The LayerFileTest ones write a Physics/Layers.json into a
// temporary directory, load it, and compare both the returned settings and the captured log.
// Loading reports problems through the log and still returns usable settings. A physics system set
// up from a file changes the static layer names, so the fixtures put the defaults back on
// teardown.
TEST_F(PhysicsTest, ProjectFileStatesTheProjectRules) {
    // Opened after SetUp has built the engine, so the count covers this Load and not what the
    // setup logged.
    eng::LogCapture log;
    eng::LayerSettings file = eng::LayerSettings::Load(engine->resources());
    EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
    eng::LayerSettings defaults = eng::LayerSettings::Defaults();
    EXPECT_EQ(file.names, defaults.names);
    // Comparing pair by pair first lets a failure name the two layers; the whole-matrix comparison
    // below can only say that something differs.
    for (int a = 0; a < Layers::COUNT; ++a)
        for (int b = 0; b < Layers::COUNT; ++b)
            EXPECT_EQ(file.matrix.Collides(a, b), defaults.matrix.Collides(a, b))
                << Layers::LayerToName(a) << " / " << Layers::LayerToName(b);
    EXPECT_EQ(file.matrix, defaults.matrix);
    EXPECT_EQ(physics->Matrix(), defaults.matrix);
}

TEST_F(PhysicsTest, LayerRulesOfTheGame) {
    struct Case {
        const char* a;
        const char* b;
        bool collide;
    };
    // A pair is listed in one order only, because the loop checks it both ways round.
    const Case cases[] = {
        {"Dead", "Ground", true},
        {"Dead", "Movable", true},
        {"Dead", "Enemy", false},
        {"Dead", "Player", false},
        {"Dead", "Default", false},
        {"Dead", "Dead", false},
        {"Pickup", "Player", true},
        {"Pickup", "Ground", false},
        {"Pickup", "Enemy", false},
        {"Detector", "Player", true},
        {"Detector", "Enemy", false},
        {"Detector", "Default", false},
        {"Effect", "Ground", false},
        {"Effect", "Player", false},
        {"Player", "Enemy", true},
        {"Enemy", "Enemy", true},
        {"Player", "Ground", true},
        {"Player", "Player", false},
        {"Ignore Raycast", "Ground", true},
        {"UI", "Default", false},
        {"EnemyProjectile", "Enemy", false},
        {"EnemyProjectile", "Player", true},
        {"EnemyProjectile", "Ground", true},
        {"EnemyProjectile", "EnemyProjectile", false},
    };
    for (const Case& c : cases) {
        int a = Layers::NameToLayer(c.a), b = Layers::NameToLayer(c.b);
        // An unknown name gives -1, so these stop the test before a negative number is used as a
        // layer in Collides.
        ASSERT_GE(a, 0) << c.a;
        ASSERT_GE(b, 0) << c.b;
        EXPECT_EQ(physics->Matrix().Collides(a, b), c.collide) << c.a << " / " << c.b;
        EXPECT_EQ(physics->Matrix().Collides(b, a), c.collide) << c.b << " / " << c.a;
    }
    EXPECT_FALSE(physics->Matrix().TriggersMeetTriggers());
    EXPECT_EQ(Layers::NameToLayer("Dead"), 14);
    // A mask has bit n set for layer n: Ground is 8 and Movable is 9, so 256 | 512 = 768.
    EXPECT_EQ(Layers::Mask("Ground", "Movable"), (1u << 8) | (1u << 9));
}

class LayerFileTest : public ::testing::Test {
protected:
    // The names are static and outlive the test; without the reset, a "Lava" layer loaded here
    // would still be there for the tests that follow.
    void TearDown() override { Layers::ResetToDefaults(); }
    // Loads the text as the settings file of a resource root of its own.
    eng::LayerSettings LoadText(const char* text) {
        // With null nothing is written, so the loader meets a directory without the file.
        if (text) dir.Write("Physics/Layers.json", text);
        eng::Resources resources(dir.Path());
        return eng::LayerSettings::Load(resources);
    }
    // One directory serves the whole test, so a file from an earlier LoadText stays until it is
    // overwritten or removed.
    TempDir dir;
    eng::LogCapture log;
};

// Whatever the cause, the result must be the complete defaults and not a half-filled table. A
// missing file counts as a warning, an unusable one as an error.
TEST_F(LayerFileTest, MissingOrBrokenFileFallsBackToTheDefaults) {
    struct Case {
        const char* name;
        const char* text; // null: no file
        eng::LogLevel level;
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, eng::LogLevel::Warning, "Physics/Layers.json: no physics layer settings"},
        {"not JSON", "{\"layers\": {\"0\": \"Default\",\n", eng::LogLevel::Error, "Physics/Layers.json:2"},
        {"not an object", "[1, 2]", eng::LogLevel::Error, "Physics/Layers.json: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by the cases; a message left from an earlier one could satisfy the
        // check below.
        log.Clear();
        // Needed for a case without text, which would otherwise load its predecessor's file.
        // Removing a file that does not exist is no error, so the first pass is fine.
        std::filesystem::remove(dir.Path() / "Physics/Layers.json");
        eng::LayerSettings s = LoadText(c.text);
        EXPECT_TRUE(log.Contains(c.level, c.message));
        EXPECT_EQ(s.matrix, CollisionMatrix::ProjectDefaults());
        EXPECT_EQ(s.names, eng::LayerSettings::Defaults().names);
    }
}

TEST_F(LayerFileTest, BadEntriesAreNamedAndSkipped) {
    eng::LayerSettings s = LoadText(R"({
        "layers": {"0": "Default", "3": "Lava", "40": "Far", "4": 7, "6": "Lava"},
        "collisions": {"Default": ["Default", "Lava", "Grund"], "Nowhere": ["Default"], "Lava": "Default"},
        "gravity": [0, -1]
    })");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Physics/Layers.json: layers.40: not a layer number"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Physics/Layers.json: layers.4: expected a name"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "layers.6: the name \"Lava\" is already taken"));
    // The index counts from zero: "Grund" is the third entry of the list, hence [2].
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "collisions.Default[2]: unknown layer \"Grund\""));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "collisions.Nowhere: unknown layer"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "collisions.Lava: expected a list"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "gravity: unknown member"));
    // What was good still applies: the names given, and the pairs listed, listed by one side being enough.
    EXPECT_EQ(s.names[3], "Lava");
    // Layer 8 is Ground by default, but a file that parses replaces the names as a whole, so a
    // layer it leaves out has an empty name.
    EXPECT_EQ(s.names[8], "");
    EXPECT_TRUE(s.matrix.Collides(0, 0));
    EXPECT_TRUE(s.matrix.Collides(3, 0));
    // Lava's own entry was a string instead of a list, so nothing was taken from it, not even a
    // collision with itself.
    EXPECT_FALSE(s.matrix.Collides(3, 3));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "\"Default\" lists \"Lava\" but \"Lava\" does not list \"Default\""));
}

TEST_F(LayerFileTest, LoadedNamesBecomeTheLayerNames) {
    dir.Write("Physics/Layers.json",
              R"({"layers": {"0": "Default", "20": "Lava"}, "collisions": {"Lava": ["Lava"]},
                                         "triggersMeetTriggers": true})");
    eng::EngineConfig cfg;
    cfg.assetsRoot = dir.Path();
    eng::Engine e(cfg);
    eng::PhysicsSystem physics(e);
    EXPECT_EQ(Layers::NameToLayer("Lava"), 20);
    EXPECT_EQ(Layers::NameToLayer("Ground"), -1);
    EXPECT_TRUE(physics.Matrix().Collides(20, 20));
    // Default has no list in this file, and the pair is not filled in from the built-in rules.
    EXPECT_FALSE(physics.Matrix().Collides(0, 0));
    // The project's rules say false here, so true can only have come from this file.
    EXPECT_TRUE(physics.Matrix().TriggersMeetTriggers());
}

} // namespace
