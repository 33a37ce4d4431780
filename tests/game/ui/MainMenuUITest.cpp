// The main menu's screens: one up at a time, "back" leading home (or from the level selection to the slot
// list), the splash once per run, and the backdrop's pictures cycling.
#include "MenuFixture.h"

#include "game/ui/LanguageSelectUI.h"
#include "game/ui/MainMenuBackground.h"

namespace {

using main_menu_rig::MainMenuTest;

TEST_F(MainMenuTest, OneScreenIsUpAtATimeAndBackLeadsHome) {
    SaveRecord(0, 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_EQ(VisibleScreen(), "Main");
    EXPECT_EQ(Selected(), "Play");

    struct Step {
        const char* action; // a button to click, or "Escape"
        const char* screen;
        const char* selected;
    };
    const Step flow[] = {
        {"Main/Play", "Slots", "Slot0"},        {"Escape", "Main", "Play"},
        {"Main/Settings", "Settings", "Music"}, {"Escape", "Main", "Play"},
        {"Main/Quit", "QuitDialog", "No"},      {"QuitDialog/No", "Main", "Play"},
        {"Main/Play", "Slots", "Slot0"},        {"Slots/Slot0", "Levels", "Play"},
        {"Escape", "Slots", "Slot0"},           {"Slots/Back", "Main", "Play"},
    };
    for (const Step& s : flow) {
        if (std::string(s.action) == "Escape")
            Tap(SDLK_ESCAPE);
        else
            Click(s.action);
        EXPECT_EQ(VisibleScreen(), s.screen) << "after " << s.action;
        EXPECT_EQ(Selected(), s.selected) << "after " << s.action;
    }
    EXPECT_FALSE(engine->QuitRequested());
    Click("Main/Quit");
    Click("QuitDialog/Yes");
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(MainMenuTest, KeysMoveTheSelectionDownTheMainMenuAndSubmitIt) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Tap(SDLK_DOWN);
    EXPECT_EQ(Selected(), "Settings");
    Tap(SDLK_UP);
    Tap(SDLK_UP);
    EXPECT_EQ(Selected(), "Quit"); // the column wraps round
    Tap(SDLK_DOWN);
    Tap(SDLK_RETURN);
    EXPECT_EQ(VisibleScreen(), "Slots");
}

TEST_F(MainMenuTest, AFreshStoreOpensTheLanguageSelectorFirstAndBackCannotSkipIt) {
    context->run.launch.language.clear();
    root.Write("locales/Russian.json", R"({"language-current": "Русский"})");
    root.Write("locales/Ukrainian.json", R"({"language-current": "Українська"})");
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    auto selectorUp = [&] {
        eng::GameObject* selector = engine->world().Find("Canvas/Language Select");
        return selector != nullptr && selector->ActiveInHierarchy();
    };
    EXPECT_TRUE(selectorUp());
    EXPECT_EQ(VisibleScreen(), "");
    EXPECT_EQ(game::StatusValue("menu"), "Language Select");
    Tap(SDLK_ESCAPE);
    EXPECT_TRUE(selectorUp());

    // Once a language is stored, back closes the selector, and the menu's button opens it again.
    engine->store().SetString(game::Lang::PREF_KEY, game::Lang::ENGLISH);
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(selectorUp());
    EXPECT_EQ(VisibleScreen(), "Main");
    Click("Main/Language");
    EXPECT_TRUE(selectorUp());
    Tap(SDLK_ESCAPE);
    EXPECT_EQ(VisibleScreen(), "Main");
    EXPECT_EQ(Selected(), "Play");
}

TEST_F(MainMenuTest, EnterOnTheLanguageShownAcceptsIt) {
    context->run.launch.language.clear();
    root.Write("locales/Russian.json", R"({"language-current": "Русский"})");
    root.Write("locales/Ukrainian.json", R"({"language-current": "Українська"})");
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_EQ(Selected(), "Container") << "the language itself is highlighted first";
    Tap(SDLK_RIGHT);
    auto* selector = engine->world().FindObjectOfType<game::LanguageSelectUI>();
    ASSERT_NE(selector, nullptr);
    const std::string shown = selector->currentLang;
    ASSERT_NE(shown, game::Lang::ENGLISH);
    EXPECT_FALSE(engine->store().HasKey(game::Lang::PREF_KEY));
    Tap(SDLK_RETURN);
    EXPECT_EQ(engine->store().GetString(game::Lang::PREF_KEY), shown) << "no need to go down to Accept";
}

TEST_F(MainMenuTest, CreditsLeaveForTheirSceneAndAnyKeyComesBack) {
    CopyShipped("Scenes/Credits.json");
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Click("Main/Credits");
    Frames(2);
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "Credits");
    Frames(30);
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "Credits"); // it waits for the player
    Tap(SDLK_SPACE);
    Frame();
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "MainMenu");
}

class SplashTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        context->ui.developersShowed = false;
    }
    eng::GameObject* Splash() { return engine->world().Find("Canvas/Splash"); }
    float Black() {
        eng::GameObject* black = engine->world().Find("Canvas/Splash/Black");
        return black ? black->GetComponent<eng::Image>()->color.a : -1;
    }
    bool Up(const char* logo) {
        eng::GameObject* splash = Splash();
        eng::Transform* found = splash ? splash->transform().Find(logo) : nullptr;
        return found && found->gameObject()->ActiveInHierarchy();
    }
    // Runs frames until `done` holds, at most `limit`; the number run.
    template <class F> int FramesUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
};

TEST_F(SplashTest, LogosFadeInHoldAndOutThenTheMenuShowsAndTheSplashGoes) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_NE(Splash(), nullptr);
    EXPECT_FLOAT_EQ(Black(), 1);
    EXPECT_FALSE(Up("TeamLogo"));

    // Half a second of black, then the team's logo clears in over a tenth of a second.
    int waited = FramesUntil([&] { return Up("TeamLogo"); });
    EXPECT_NEAR(waited, 28, 2);
    Frames(10);
    EXPECT_FLOAT_EQ(Black(), 0);
    // Held for two seconds in all, then the game's own logo.
    waited = FramesUntil([&] { return Up("GameLogo"); });
    EXPECT_NEAR(waited, 110, 3);
    EXPECT_FALSE(Up("TeamLogo"));
    FramesUntil([&] { return Splash() == nullptr; });
    EXPECT_EQ(Splash(), nullptr);
    EXPECT_EQ(VisibleScreen(), "Main");
    EXPECT_EQ(Selected(), "Play");

    // Back to the main menu later in the same run: no splash.
    ASSERT_TRUE(engine->scenes().LoadNow("MainMenu"));
    Frames(2);
    EXPECT_EQ(Splash(), nullptr);
    EXPECT_EQ(VisibleScreen(), "Main");
}

TEST_F(SplashTest, AKeyShowsTheFirstLogoAtOnceAndCutsAHeldLogoShort) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Tap(SDLK_SPACE);
    EXPECT_TRUE(Up("TeamLogo"));
    Frames(30);
    EXPECT_FLOAT_EQ(Black(), 0);
    // A press during the hold starts the fade-out: the next logo follows a tenth of a second later.
    Tap(SDLK_SPACE);
    int waited = FramesUntil([&] { return Up("GameLogo"); });
    EXPECT_LE(waited, 8);
}

TEST(MainMenuBackgroundTest, EachWholeIntervalShowsTheNextPictureAndTheListComesRound) {
    const std::vector<std::string> frames = {"a", "b", "c"};
    struct Case {
        float delta;
        int frame;
        float phase;
    };
    // From the first picture, half a second a picture; deltas add up across calls, and one long frame may
    // pass several pictures.
    const Case steps[] = {{0.25f, 0, 0.25f}, {0.25f, 1, 0}, {1.25f, 0, 0.25f}, {0, 0, 0.25f}};
    float phase = 0;
    int frame = 0;
    for (const Case& c : steps) {
        game::MainMenuBackground::Advance(c.delta, 0.5f, phase, frame, frames, nullptr);
        EXPECT_EQ(frame, c.frame);
        EXPECT_FLOAT_EQ(phase, c.phase);
    }
    // No pictures, or no interval: nothing to show and nothing spins.
    game::MainMenuBackground::Advance(5, 0, phase, frame, frames, nullptr);
    game::MainMenuBackground::Advance(5, 0.4f, phase, frame, {}, nullptr);
    EXPECT_EQ(frame, 0);
}

} // namespace
