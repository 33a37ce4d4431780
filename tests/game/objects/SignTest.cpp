// Signs in a real level scene with the shipped display: the panel is made in the display's sign layer when
// the sign starts, shows its text while a character stands at the sign and hides when it leaves, as often as
// it comes back; without the sign layer the sign reports it and stays a plain prop.
#include "ObjectsFixture.h"
#include "support/TempDir.h"

#include "game/objects/Sign.h"
#include "game/types/GameContext.h"
#include "game/ui/SignUI.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace {

using game::Sign;

// Scene fixture for the text signs. It starts without the display, so each test chooses whether
// the sign layer exists before its sign starts.
class SignTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // The display is built from UI components, so their types must be registered before a test
        // instantiates it.
        eng::RegisterUiTypes();
    }
    // Gives null when the prefab can't be placed or carries no Sign. The key is set before any
    // frame runs, so the sign already has it when it starts.
    Sign* PlaceSign(eng::Vec2 at, const std::string& key) {
        eng::GameObject* o = Place("Objects/Sign", at);
        Sign* sign = o ? o->GetComponent<Sign>() : nullptr;
        if (sign) sign->text = key;
        return sign;
    }
    // False means either no panel or a hidden one, so a test that expects hiding must first assert
    // that signUI is set.
    static bool Shown(Sign* sign) {
        eng::RectTransform* panel = sign->signUI ? sign->signUI->PanelInUse() : nullptr;
        return panel && panel->gameObject()->ActiveInHierarchy();
    }
};

TEST_F(SignTest, ThePanelShowsWhileACharacterStandsAtTheSign) {
    // The display has to be in the scene before the first frame, because the sign looks for its
    // layer as it starts.
    ASSERT_NE(eng::Instantiate(services(), "UI/Game UI"), nullptr);
    Ground();
    Sign* sign = PlaceSign({0, 0}, "sign-test-missing-key");
    ASSERT_NE(sign, nullptr);
    // Six units off is out of the sign's reach, so the panel can be checked in its hidden state
    // first.
    game::PlayerController* hero = Hero({6, 0.02f});
    Frames(3);
    ASSERT_TRUE(sign->signUI) << "made when the sign starts";
    eng::GameObject* container = world().Find(Sign::CONTAINER_NAME);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(sign->signUI->gameObject()->Parent(), container);
    ASSERT_NE(sign->signUI->text1.Get(), nullptr);
    EXPECT_EQ(sign->signUI->text1->text, "sign-test-missing-key") << "an unknown key shows itself";
    EXPECT_FALSE(Shown(sign));

    // The second round catches a panel that works only once, for example one lost when it is first
    // hidden.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        hero->transform().SetPosition(eng::Vec2{0.3f, 0.02f});
        Frames(2);
        EXPECT_TRUE(Shown(sign));
        hero->transform().SetPosition(eng::Vec2{6, 0.02f});
        Frames(2);
        EXPECT_FALSE(Shown(sign));
    }
}

TEST_F(SignTest, ThePanelGoesWithItsSign) {
    ASSERT_NE(eng::Instantiate(services(), "UI/Game UI"), nullptr);
    Sign* sign = PlaceSign({0, 0}, "sign-test-missing-key");
    ASSERT_NE(sign, nullptr);
    Frames(2);
    ASSERT_TRUE(sign->signUI);
    // The handle is copied out because the sign, and its signUI field with it, must not be read
    // after the destroy.
    eng::Handle<game::SignUI> panel = sign->signUI;
    world().Destroy(sign->gameObject());
    Frames(1);
    EXPECT_FALSE(panel) << "no panel is left behind in the display";
}

TEST_F(SignTest, WithoutTheSignLayerTheSignReportsItAndMakesNoPanel) {
    eng::LogCapture log;
    Ground();
    Sign* sign = PlaceSign({0, 0}, "sign-test-missing-key");
    ASSERT_NE(sign, nullptr);
    // The hero stands where the first test's panel shows, so its absence here comes from the
    // lacking layer and not from an empty spot.
    Hero({0.3f, 0.02f});
    Frames(5);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Canvas => Sign Container not found!"));
    EXPECT_FALSE(sign->signUI);
    EXPECT_EQ(world().FindObjectOfType<game::SignUI>(true), nullptr);
}

// A resource root of the test's own: the built one, linked entry by entry, and a picture for a sign.
class SignContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        eng::RegisterPhysicsTypes();
        eng::RegisterRenderTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        // Linking the entries one by one keeps the root itself a temporary directory, so the
        // picture below is written there and not among the built assets.
        for (const auto& entry : std::filesystem::directory_iterator(HOGFRONT_TEST_ASSETS))
            std::filesystem::create_directory_symlink(entry.path(), root.Path() / entry.path().filename());
        root.Write("SignTest/Picture.json",
                   R"({"name": "Picture", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]},
                                                         {"type": "Image"}]})");
        eng::EngineConfig cfg;
        cfg.assetsRoot = root.Path();
        engine = std::make_unique<eng::Engine>(cfg);
        game::Attach(context, engine->world());
    }
    void TearDown() override {
        // The engine closes while the echo is still off and while the context and the resource
        // root still exist.
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }
    TempDir root;
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(SignContentTest, ASignWithAPictureShowsThePictureInsteadOfItsText) {
    ASSERT_NE(eng::Instantiate(services(), "UI/Game UI"), nullptr);
    eng::GameObject* o = eng::Instantiate(services(), "Objects/Sign", eng::Vec3{0, 0, 0});
    ASSERT_NE(o, nullptr);
    Sign* sign = o->GetComponent<Sign>();
    // Text and picture are both set before the first frame, so the empty text checked below shows
    // that the picture wins. No character is needed, since the panel is filled at the start, not
    // on a visit.
    sign->text = "sign-forest-1-move";
    sign->content = "SignTest/Picture";
    engine->RunFrame();
    ASSERT_TRUE(sign->signUI);
    ASSERT_NE(sign->signUI->text1.Get(), nullptr);
    EXPECT_EQ(sign->signUI->text1->text, "") << "the text gives way to the picture";
    eng::RectTransform* panel = sign->signUI->PanelInUse();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->transform().Find("Picture"), nullptr) << "the picture sits in the panel";
}

} // namespace
