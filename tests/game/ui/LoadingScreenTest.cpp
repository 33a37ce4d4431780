// The loading screen: made hidden under the scene's canvas, shown above the fade, animated while shown, and
// gone with its scene.
#include "game/core/LoadingScreenUI.h"
#include "game/ui/MenuRig.h"

#include "engine/core/Time.h"

namespace {

using game::LoadingScreenUI;
using menu_rig::MenuRigTest;

// The tests work through the screen's static calls: Create makes or finds it, instance reports it,
// and Show and Hide switch its object on and off. Each builds its own canvas, because the screen
// hangs below one and lives no longer than the scene that holds it.
class LoadingScreenTest : public MenuRigTest {};

TEST_F(LoadingScreenTest, CreateMakesItHiddenUnderTheCanvasAndShowAndHideToggleIt) {
    eng::GameObject* canvas = MakeCanvas();
    // Capture starts once the canvas exists, so the count below covers what is logged while the
    // screen is created.
    eng::LogCapture log;
    LoadingScreenUI* screen = LoadingScreenUI::Create();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 0)
        << "the template loads clean";
    EXPECT_EQ(LoadingScreenUI::instance(), screen);
    EXPECT_EQ(screen->gameObject()->Parent(), canvas);
    EXPECT_FALSE(screen->gameObject()->ActiveSelf());
    LoadingScreenUI::Show();
    EXPECT_TRUE(screen->gameObject()->ActiveSelf());
    LoadingScreenUI::Hide();
    EXPECT_FALSE(screen->gameObject()->ActiveSelf());
}

TEST_F(LoadingScreenTest, AShownScreenLiesAboveTheFaderAndItsMedalTurns) {
    eng::GameObject* canvas = MakeCanvas();
    LoadingScreenUI* screen = LoadingScreenUI::Create();
    ASSERT_NE(screen, nullptr);
    Frame(); // the canvas makes its fader now, after the loading screen
    ASSERT_NE(game::FaderUI::instance(), nullptr);
    // The fader was added after the screen and would be drawn over it. Show therefore has to move
    // the screen to the end of the canvas's children: with three children, to index 2.
    game::FaderUI::instance()->In(0);
    LoadingScreenUI::Show();
    EXPECT_EQ(screen->gameObject()->transform().SiblingIndex(), canvas->transform().ChildCount() - 1)
        << "drawn last, over a screen that faded to black";

    eng::Image* medal = screen->runner.Get();
    ASSERT_NE(medal, nullptr) << "the template names its moving element";
    // With a single frame the sprite would never change, and the check on the turn would prove
    // nothing.
    ASSERT_GT(screen->frames.size(), 1u);
    std::vector<std::string> seen;
    eng::Time::SetTimeScale(services(), 0); // shown from a paused level, it still moves
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Stores a sprite only when it differs from the previous one, so a, a, b, b, c counts as
        // three. Frames repeated on a second turn count again, hence the "at least" comparison
        // below.
        if (seen.empty() || seen.back() != medal->sprite) seen.push_back(medal->sprite);
    }
    // Normal speed is restored before the check, so a failed expectation can't leave time stopped.
    eng::Time::SetTimeScale(services(), 1);
    EXPECT_GE(seen.size(), screen->frames.size()) << "a second shows every frame of the turn at least once";
}

TEST_F(LoadingScreenTest, EachCanvasSceneHasExactlyOneWhoeverAsksForIt) {
    eng::GameObject* canvas = MakeCanvas(true);
    Frame();
    LoadingScreenUI* screen = LoadingScreenUI::instance();
    ASSERT_NE(screen, nullptr) << "the canvas made one";
    EXPECT_EQ(screen->gameObject()->Parent(), canvas);
    EXPECT_FALSE(screen->gameObject()->ActiveSelf());
    // Create has to return the existing screen instead of adding a second one.
    EXPECT_EQ(LoadingScreenUI::Create(), screen) << "the game object's call finds the same one";
    // The screen is hidden at this point, so the search must include inactive objects to find it.
    EXPECT_EQ(world().FindObjectsOfType<LoadingScreenUI>(true).size(), 1u);
}

TEST_F(LoadingScreenTest, WithoutACanvasOrOnceItsSceneIsGoneThereIsNoneAndShowIsHarmless) {
    // No canvas has been made yet, so there is nothing to hang the screen on. Create returns null
    // and the Show that follows must simply do nothing.
    EXPECT_EQ(LoadingScreenUI::Create(), nullptr);
    LoadingScreenUI::Show();

    MakeCanvas();
    ASSERT_NE(LoadingScreenUI::Create(), nullptr);
    // The old scene's id is kept before switching, so that another scene is already active when
    // the one holding the canvas and screen is unloaded.
    const int oldScene = world().ActiveScene();
    world().SetActiveScene(world().CreateScene("Next"));
    world().UnloadScene(oldScene);
    // The instance must read as null after the unload, not as a pointer to the destroyed screen;
    // Show and Hide then have nothing to act on.
    EXPECT_EQ(LoadingScreenUI::instance(), nullptr);
    LoadingScreenUI::Show();
    LoadingScreenUI::Hide();
}

} // namespace
