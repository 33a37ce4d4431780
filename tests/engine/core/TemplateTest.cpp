// Templates, fields from data, descriptors and scenes, read from a resource root made per test.
#include "support/TempDir.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Builds small JSON templates, level descriptors and scenes in a per-test folder, starts an engine
// rooted there and checks the objects, errors and events that come out. The components and the
// record described here are registered once for the suite, and their described names are what the
// JSON text refers to. A test writes files through dir, calls Start() before it touches
// services(), then instantiates a template or loads a scene. Files may also be written after
// Start(), as long as that happens before they are asked for. The last test skips the folder and
// passes saved inputs straight to the template reader.
enum class EMood { Calm, Angry };

// A descriptor that can point at another of its own type, which lets the tests build a chain that
// loops back. A field left out of the JSON keeps its initialiser, so a level without "medals" has
// 10.
struct LevelInfo : eng::Asset {
    std::string title;
    int medals = 10;
    std::shared_ptr<LevelInfo> nextLevel;
    static void Describe(eng::TypeBuilder<LevelInfo>& t) {
        t.Field("title", &LevelInfo::title)
            .Field("medals", &LevelInfo::medals)
            .Field("nextLevel", &LevelInfo::nextLevel);
    }
};

} // namespace

// The specialisation stands at global scope because it must be declared in a namespace that
// encloses eng, which the unnamed one does not. It also has to come before Mover's description,
// whose mood field is read from these names.
template <> struct eng::EnumNames<EMood> {
    static constexpr std::pair<EMood, const char*> VALUES[] = {{EMood::Calm, "Calm"},
                                                               {EMood::Angry, "Angry"}};
};

namespace {

// Has one field for each kind of value the reader is tested on: numbers, flag, text, vector,
// colour, enum, list, object reference and descriptor. The last three members are not described,
// so JSON cannot set them; they record what happened to the component.
struct Mover : eng::Component {
    float speed = 1.5f;
    int hits = 3;
    bool loud = false;
    std::string sound = "step";
    eng::Vec2 dir{1, 0};
    eng::Color tint;
    EMood mood = EMood::Calm;
    std::vector<float> steps;
    eng::Handle<eng::GameObject> target;
    std::shared_ptr<LevelInfo> level;
    int pokes = 0;
    float lastPoke = 0;
    bool awokeWithFieldsSet = false;

    void Poke() { ++pokes; }
    void PokeWith(float v) { lastPoke = v; }
    // Captures the state at the moment of waking, since a later check could not tell early filling
    // from late. It needs both a speed other than the default 1.5 and a resolved target, so a
    // Mover with default fields leaves the flag false.
    void Awake() override { awokeWithFieldsSet = speed != 1.5f && static_cast<bool>(target); }

    // A template over the builder, so that a derived component can pass its own builder type in
    // and reuse this list. With TypeBuilder<Mover> as the parameter, FastMover could not call it.
    template <class B> static void Describe(B& t) {
        t.Field("speed", &Mover::speed).Field("hits", &Mover::hits).Field("loud", &Mover::loud);
        t.Field("sound", &Mover::sound).Field("dir", &Mover::dir).Field("tint", &Mover::tint);
        t.Field("mood", &Mover::mood).Field("steps", &Mover::steps).Field("target", &Mover::target);
        t.Field("level", &Mover::level);
        // Operations are registered under text names, which is how SendOp finds them: Poke takes
        // nothing, PokeWith takes a number.
        t.Op("Poke", &Mover::Poke).Op("PokeWith", &Mover::PokeWith);
    }
};

struct FastMover : Mover {
    float boost = 2;
    static void Describe(eng::TypeBuilder<FastMover>& t) {
        // Adds the inherited fields and operations to FastMover's own description. Without this
        // call a FastMover would know only "boost", and sending it "Poke" would reach nothing.
        Mover::Describe(t);
        t.Field("boost", &FastMover::boost);
    }
};

class TemplateTest : public ::testing::Test {
protected:
    // googletest runs this once before the suite's first test. Registration ties each C++ type to
    // the name used in the "type" entries and must precede any read of a template that names it.
    static void SetUpTestSuite() {
        eng::TypeRegistry::RegisterComponent<Mover>("Mover");
        eng::TypeRegistry::RegisterComponent<FastMover>("FastMover");
        eng::TypeRegistry::RegisterRecord<LevelInfo>("LevelInfo");
    }
    // Many tests provoke errors on purpose, so the echo to stderr is off while a test runs and on
    // again afterwards.
    void SetUp() override { eng::Log::SetEchoToStderr(false); }
    void TearDown() override { eng::Log::SetEchoToStderr(true); }

    // Creates the engine on the test's folder and returns it. services() dereferences the pointer
    // set here, so it may be used only after this call.
    eng::Engine& Start() {
        eng::EngineConfig cfg;
        cfg.assetsRoot = dir.Path();
        engine = std::make_unique<eng::Engine>(cfg);
        return *engine;
    }

    TempDir dir;
    eng::Services& services() { return engine->services(); }
    // Declared after dir, so it is destroyed first: the engine is gone before the folder object it
    // was rooted in.
    std::unique_ptr<eng::Engine> engine;
};

// The negative x scale mirrors the enemy, which the position check on the eye relies on. "target"
// names a child that appears later in the same text, so references can only be resolved once the
// children are known.
const char* ENEMY = R"({
  "name": "Enemy", "tag": "Enemy", "layer": "Enemy", "position": [1, 2, 0], "scale": [-1, 1],
  "components": [{"type": "Mover", "speed": 4, "hits": 7, "loud": true, "sound": "oink", "dir": [0, 1],
                  "tint": "#ff000080", "mood": "Angry", "steps": [1, 2.5], "target": "Eye",
                  "level": "SO/Levels/forest-1"}],
  "children": [{"name": "Eye", "position": [0.5, 1]},
               {"template": "Parts/Gun", "name": "Gun", "set": {"FastMover.boost": 9}}]
})";

// Sets no fields at all, so whatever the gun ends up with comes from member defaults or from the
// "set" of the template that nests it.
const char* GUN = R"({"name": "GunBase", "components": [{"type": "FastMover"}]})";

TEST_F(TemplateTest, FieldsOverridesReferencesAndNestedTemplates) {
    dir.Write("Enemies/Pig.json", ENEMY);
    dir.Write("Parts/Gun.json", GUN);
    // The two levels name each other, so loading either one leads back to itself. This one leaves
    // out "medals"; the other gives 12.
    dir.Write("SO/Levels/forest-1.json", R"({"title": "forest-1-title", "nextLevel": "SO/Levels/forest-2"})");
    dir.Write("SO/Levels/forest-2.json",
              R"({"title": "forest-2-title", "medals": 12, "nextLevel": "SO/Levels/forest-1"})");
    auto& e = Start();

    // Template names are paths below the root without ".json". The position passed here replaces
    // the template's own [1, 2, 0].
    eng::GameObject* pig = eng::Instantiate(services(), "Enemies/Pig", eng::Vec3{10, 0, 0});
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->Tag(), "Enemy");
    // The layer is written by name in the template and held as a number on the object.
    EXPECT_EQ(pig->Layer(), 11);
    EXPECT_EQ(pig->transform().Position(), (eng::Vec3{10, 0, 0}));
    auto* m = pig->GetComponent<Mover>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->speed, 4);
    EXPECT_EQ(m->hits, 7);
    EXPECT_TRUE(m->loud);
    EXPECT_EQ(m->sound, "oink");
    EXPECT_EQ(m->dir, (eng::Vec2{0, 1}));
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(m->mood, EMood::Angry);
    EXPECT_EQ(m->steps, (std::vector<float>{1, 2.5f}));
    // Shows the order inside Instantiate: fields are filled and references resolved before Awake
    // runs.
    EXPECT_TRUE(m->awokeWithFieldsSet);
    ASSERT_TRUE(m->target);
    EXPECT_EQ(m->target->Name(), "Eye");
    // Mirrored parent: the eye's local x of 0.5 lands to the left.
    EXPECT_FLOAT_EQ(m->target->transform().Position().x, 9.5f);

    // Found under the name given where it is nested, which replaces the template's own "GunBase".
    eng::GameObject* gun = pig->transform().Find("Gun")->gameObject();
    auto* fast = gun->GetComponent<FastMover>();
    ASSERT_NE(fast, nullptr);
    // The nesting template's "set" puts 9 over the member default of 2.
    EXPECT_EQ(fast->boost, 9);
    EXPECT_EQ(fast->speed, 1.5f); // the default stays

    // Descriptors: cached, one identity, chains that name each other resolve.
    ASSERT_TRUE(m->level);
    EXPECT_EQ(m->level->name, "forest-1");
    EXPECT_EQ(m->level->nextLevel->medals, 12);
    // Compares pointers, not contents: following the loop must return to the very same object, not
    // to a second copy of forest-1.
    EXPECT_EQ(m->level->nextLevel->nextLevel, m->level);
    EXPECT_EQ(e.resources().Load<LevelInfo>("SO/Levels/forest-2"), m->level->nextLevel);
    auto all = e.resources().LoadAll<LevelInfo>("SO/Levels");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "forest-1");

    // Named operations reach every component that has them, disabled ones included.
    fast->SetEnabled(false);
    EXPECT_EQ(eng::SendOp(gun, "Poke"), 1);
    EXPECT_EQ(fast->pokes, 1);
    // The gun, a child of the pig, also has PokeWith, and a disabled component would still be
    // reached. A count of 1 therefore shows that SendOp stays on the object it is given.
    EXPECT_EQ(eng::SendOp(pig, "PokeWith", eng::OpArg::Number(2.5f)), 1);
    EXPECT_EQ(m->lastPoke, 2.5f);
    EXPECT_EQ(eng::SendOp(pig, "Nothing"), 0);
}

// A panel nested in a screen names its own parts; a part the panel lacks is found in the screen around it.
TEST_F(TemplateTest, NestedTemplateReferencesNameTheirOwnTreeFirst) {
    // "Label" exists both here and in the screen, while "Title" exists only in the screen. One
    // reference tests which tree wins, the other tests the fall back outwards.
    dir.Write("UI/Panel.json", R"({"name": "Panel", "children": [
        {"name": "Label"},
        {"name": "Button", "components": [{"type": "Mover", "target": "Label"}]},
        {"name": "Back", "components": [{"type": "Mover", "target": "Title"}]}]})");
    dir.Write("UI/Screen.json", R"({"name": "Screen", "children": [
        {"name": "Label"}, {"name": "Title"}, {"template": "UI/Panel"}]})");
    Start();

    eng::GameObject* screen = eng::Instantiate(services(), "UI/Screen");
    ASSERT_NE(screen, nullptr);
    auto* button = screen->transform().Find("Panel/Button")->gameObject()->GetComponent<Mover>();
    auto* back = screen->transform().Find("Panel/Back")->gameObject()->GetComponent<Mover>();
    ASSERT_TRUE(button->target);
    // Checked by pointer because both candidates are called "Label"; comparing names would pass
    // with the wrong one.
    EXPECT_EQ(button->target.Get(), screen->transform().Find("Panel/Label")->gameObject());
    ASSERT_TRUE(back->target);
    EXPECT_EQ(back->target.Get(), screen->transform().Find("Title")->gameObject());
}

TEST_F(TemplateTest, BrokenTemplatesAreAbsentWithAnErrorNamingFileAndField) {
    // A faulty template and a fragment of the error it must log.
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text has one fault, so the fragment can only come from that fault. The "contains
    // itself" case works because every text is stored as Bad.json: a child with template "Bad"
    // nests the file in itself.
    const Case cases[] = {
        {"{ not json", "Bad.json:1"},
        {R"({"components": [{"type": "Nope"}]})", "unknown component \"Nope\""},
        {R"({"components": [{"type": "Mover", "sped": 3}]})", "Mover has no field \"sped\""},
        {R"({"components": [{"type": "Mover", "speed": "fast"}]})", "Mover.speed: expected a number"},
        {R"({"components": [{"type": "Mover", "mood": "Sleepy"}]})", "unknown value \"Sleepy\""},
        {R"({"layer": "Nowhere"})", "unknown layer"},
        {R"({"children": [{"template": "Missing/Thing"}]})", "no template"},
        {R"({"children": [{"template": "Bad"}]})", "contains itself"},
        {R"({"set": {"Mover.speed": 1}})", "has no component Mover"},
    };
    auto& e = Start();
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        dir.Write("Bad.json", c.text);
        // All cases reuse one path, so the cache is emptied to make the engine read the text just
        // written.
        e.resources().ClearCache();
        // A capture made anew for each case keeps an error from one case from satisfying the check
        // of the next.
        eng::LogCapture log;
        EXPECT_EQ(eng::Instantiate(services(), "Bad"), nullptr);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.mentions))
            << (log.Entries().empty() ? "" : log.Entries()[0].message);
        // A second check, because the expected fragment mostly names the field or value and not
        // the file it is in.
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Bad.json"));
    }
    // A failed Instantiate must leave no half-built objects; after nine failures the world is
    // still empty.
    EXPECT_EQ(e.world().ObjectCount(), 0u);
}

TEST_F(TemplateTest, AnUnknownSortingLayerIsAnErrorAtLoadYetTheTemplateIsUsed) {
    // SpriteRenderer is not among the types the suite registers, so this test has to register the
    // render types before the template is read.
    eng::RegisterRenderTypes();
    Start();
    dir.Write("Lamp.json", R"({"name": "Lamp", "children": [
        {"name": "Glow", "components": [{"type": "SpriteRenderer", "sortingLayer": "Forground"}]},
        {"name": "Base", "components": [{"type": "SpriteRenderer", "sortingLayer": "Default"}]}]})");
    // Opened before the first Instantiate, because that is when the template is read and the error
    // logged.
    eng::LogCapture log;
    ASSERT_NE(eng::Instantiate(services(), "Lamp"), nullptr);
    // The second copy comes from the template already read, so it must add no further error.
    ASSERT_NE(eng::Instantiate(services(), "Lamp"), nullptr);
    int layerErrors = 0;
    // Counts instead of using Contains, which could not tell one report from two. Base names a
    // known layer and so adds nothing.
    for (const auto& entry : log.Entries())
        layerErrors +=
            entry.level == eng::LogLevel::Error && entry.message.find("sortingLayer") != std::string::npos;
    EXPECT_EQ(layerErrors, 1) << "once, when the template is read";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "Lamp.json: Lamp/Glow: SpriteRenderer.sortingLayer: unknown "
                             "sorting layer \"Forground\"; it is drawn on \"Default\""));
}

TEST_F(TemplateTest, ScenesLoadAtOnceOrInTheBackgroundKeepingPersistentObjects) {
    // Scenes are asked for by bare name: "One" is read from Scenes/One.json.
    dir.Write("Scenes/One.json", R"({"objects": [{"name": "A", "components": [{"type": "Mover"}]}]})");
    dir.Write("Scenes/Two.json", R"({"objects": [{"name": "B"}, {"name": "C"}]})");
    dir.Write("Scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    auto& e = Start();
    auto& scenes = e.scenes();
    std::vector<std::string> loaded;
    bool startedBeforeNotice = false;
    // Records every finished load in order, whichever of the calls below started it.
    scenes.sceneLoaded.Add([&](const std::string& name) {
        loaded.push_back(name);
        if (auto* a = e.world().Find("A")) startedBeforeNotice = a->GetComponent<Mover>()->awokeWithFieldsSet;
    });
    ASSERT_TRUE(scenes.LoadNow("One"));
    EXPECT_EQ(scenes.ActiveSceneName(), "One");
    auto* keeper = e.world().CreateObject("Keeper");
    // The mark is what lets Keeper outlive a scene change; A, which came with the scene, is
    // removed by the same change.
    scenes.MarkPersistent(keeper);

    // Only a request: the switch is made inside RunFrame, so scene One is still whole until then.
    scenes.LoadScene("Two");
    EXPECT_TRUE(e.world().Find("A")); // not before the frame's scene-load step
    e.RunFrame();
    EXPECT_EQ(scenes.ActiveSceneName(), "Two");
    EXPECT_FALSE(e.world().Find("A"));
    EXPECT_TRUE(e.world().Find("B"));
    EXPECT_TRUE(e.world().Find("Keeper"));

    // Asked between frames: done in the next frame.
    auto async = scenes.LoadSceneAsync("One");
    bool completed = false;
    // Added before the frame runs, so the callback is in place when the load completes.
    async->completed.Add([&] { completed = true; });
    EXPECT_FALSE(async->isDone);
    e.RunFrame();
    EXPECT_TRUE(async->isDone);
    EXPECT_TRUE(completed);
    EXPECT_EQ(scenes.ActiveSceneName(), "One");
    // LoadNow, LoadScene and LoadSceneAsync each raise the event once per load.
    EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two", "One"}));

    eng::LogCapture log;
    scenes.LoadScene("Broken");
    e.RunFrame();
    EXPECT_EQ(scenes.ActiveSceneName(), "One"); // a broken scene never replaces a working one
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Scenes/Broken.json"));
    // A scene without a file behaves like a broken one: an error is logged and the persistent
    // object is still there.
    scenes.LoadScene("Missing");
    e.RunFrame();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Missing"));
    EXPECT_TRUE(e.world().Find("Keeper"));

    // Redirects the next load even though others have already been made: One is asked for and Two
    // becomes active.
    scenes.ReplaceFirstLoad("Two");
    scenes.LoadScene("One");
    e.RunFrame();
    EXPECT_EQ(scenes.ActiveSceneName(), "Two");
}

} // namespace

namespace {

// Asks for a scene from inside a frame, where the test body cannot, and keeps the handle for the
// test to look at.
struct AsyncAsker : eng::Component {
    std::shared_ptr<eng::AsyncLoad> load;
    void Update() override {
        // Update runs every frame; the check on load makes it ask once and keeps the handle the
        // test is watching.
        if (!load) load = services().Get<eng::Engine>().scenes().LoadSceneAsync("Two");
    }
};

TEST_F(TemplateTest, BackgroundLoadAskedDuringAFrameFinishesOnTheNextFrame) {
    dir.Write("Scenes/One.json", R"({"objects": []})");
    dir.Write("Scenes/Two.json", R"({"objects": [{"name": "B"}]})");
    auto& e = Start();
    ASSERT_TRUE(e.scenes().LoadNow("One"));
    auto* asker = e.world().CreateObject("Asker")->AddComponent<AsyncAsker>();
    // The asker must survive the switch to Two, because the test reads its load handle afterwards.
    e.scenes().MarkPersistent(asker->gameObject());
    e.RunFrame();
    ASSERT_TRUE(asker->load);
    // The request was made while this frame was running, so it is left for the next one. A request
    // made between frames is finished by the very next RunFrame.
    EXPECT_FALSE(asker->load->isDone);
    EXPECT_EQ(e.scenes().ActiveSceneName(), "One");
    e.RunFrame();
    EXPECT_TRUE(asker->load->isDone);
    EXPECT_EQ(e.scenes().ActiveSceneName(), "Two");
}

} // namespace

namespace {

// Inputs the fuzzer once broke the template reader with: they must read as broken templates, never throw.
TEST_F(TemplateTest, FuzzRegressionsAreRejectedWithoutThrowing) {
    auto& e = Start();
    std::filesystem::path folder = std::filesystem::path(HOGFRONT_TESTS_DIR) / "fuzz/regressions/Template";
    int replayed = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        // Binary mode keeps the saved bytes exactly as they are, with no line-end translation.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The last argument turns exceptions off: text that is not JSON gives a discarded value
        // instead of a throw.
        eng::Json node = eng::Json::parse(text, nullptr, false);
        // Such an input never gets as far as the template reader, so it proves nothing here and is
        // not counted.
        if (node.is_discarded()) continue;
        std::vector<std::string> errors;
        EXPECT_NO_THROW(eng::Template::FromJson(e.resources(), node, "regression.json", errors));
        // Not throwing is only half of it: the reader must also report why it refused the input.
        EXPECT_FALSE(errors.empty());
        ++replayed;
    }
    // Without this the test would pass with no input replayed, for example when the folder is
    // empty.
    EXPECT_GT(replayed, 0);
}

} // namespace
