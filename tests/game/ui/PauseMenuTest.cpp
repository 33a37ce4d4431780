#include "LevelScreensRig.h"

#include "game/input/InputController.h"

namespace {

using game::InputController;
using level_screens_rig::LevelScreensTest;
using level_screens_rig::Order;

// Escape is both "pause" and "back": one release must open the menu, the next must close it, whichever of the
// level controller and the menu looks at the release first.
TEST_F(LevelScreensTest, OneEscapeReleasePausesAndTheNextResumesInEitherOrder) {
    for (Order order : {Order::MENU_FIRST, Order::LEVEL_FIRST}) {
        SCOPED_TRACE(order == Order::MENU_FIRST ? "menu first" : "level first");
        Boot(order);
        ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
        ASSERT_FALSE(Paused());
        ASSERT_FALSE(Menu()->gameObject()->ActiveSelf());

        Tap(SDLK_ESCAPE);
        EXPECT_TRUE(Paused());
        EXPECT_EQ(eng::Time::timeScale(services()), 0);
        EXPECT_EQ(InputController::State().listener, InputController::LISTENER_MENU);
        EXPECT_TRUE(Menu()->gameObject()->ActiveSelf());
        EXPECT_EQ(Selected(), "Resume") << "the menu opens with a control selected";
        Frames(5);
        EXPECT_TRUE(Paused()) << "the menu stays until the next release";

        Tap(SDLK_ESCAPE);
        EXPECT_FALSE(Paused());
        EXPECT_EQ(eng::Time::timeScale(services()), 1);
        EXPECT_EQ(InputController::State().listener, InputController::LISTENER_PLAYER);
        EXPECT_FALSE(Menu()->gameObject()->ActiveSelf());
        Frames(5);
        EXPECT_FALSE(Paused()) << "one release, one toggle";
    }
}

// While the character is still being chosen the level controller ignores "pause", so a menu opened from the
// phone's pause button must answer "back" itself, and only while it holds the input.
TEST_F(LevelScreensTest, BackResumesOnlyWhileTheMenuHoldsTheInput) {
    struct Case {
        const char* listener;
        bool resumes;
    };
    for (const Case& c :
         {Case{InputController::LISTENER_MENU, true}, Case{InputController::LISTENER_NULL, false}}) {
        SCOPED_TRACE(c.listener);
        Boot();
        game::Game::Instance()->StartNewGame(0);
        Frames(3);
        ASSERT_TRUE(Level()->PlayerSpawner()->isSelectChar);
        Level()->SetPause(true);
        InputController::State().listener = c.listener;
        Tap(SDLK_ESCAPE);
        EXPECT_EQ(Menu()->gameObject()->ActiveSelf(), !c.resumes);
        if (c.resumes) {
            EXPECT_EQ(InputController::State().listener, InputController::LISTENER_PLAYER);
        }
    }
}

// A level left behind another window stops in its pause menu, as if the pause key had been pressed, and stays
// there when the window comes back; a menu just waits.
TEST_F(LevelScreensTest, LosingFocusPausesALevelIntoItsMenuAndLeavesMenusAlone) {
    auto focus = [&](Uint8 what) {
        input->HandleEvent(input_test::WindowEvent(what));
        Frames(1);
    };
    Boot();
    Frames(2);
    const std::string menuScene = Scene();
    const std::string menuListener = InputController::State().listener;
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(3);
    EXPECT_EQ(Scene(), menuScene);
    EXPECT_FALSE(Paused()) << "outside a level there is nothing to pause";
    EXPECT_EQ(eng::Time::timeScale(services()), 1);
    EXPECT_EQ(InputController::State().listener, menuListener);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);

    for (Uint8 away : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_MINIMIZED)}) {
        SCOPED_TRACE(int(away));
        Boot();
        ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
        ASSERT_FALSE(Paused());
        focus(away);
        EXPECT_TRUE(Paused());
        EXPECT_EQ(eng::Time::timeScale(services()), 0);
        EXPECT_EQ(InputController::State().listener, InputController::LISTENER_MENU);
        ASSERT_NE(Menu(), nullptr);
        EXPECT_TRUE(Menu()->gameObject()->ActiveSelf());
        EXPECT_EQ(Selected(), "Resume");

        focus(SDL_WINDOWEVENT_FOCUS_GAINED);
        Frames(3);
        EXPECT_TRUE(Paused()) << "coming back does not resume by itself";
        EXPECT_TRUE(Menu()->gameObject()->ActiveSelf());
        Tap(SDLK_ESCAPE);
        EXPECT_FALSE(Paused()) << "the menu resumes as after the pause key";
        EXPECT_FALSE(Menu()->gameObject()->ActiveSelf());
    }
}

TEST_F(LevelScreensTest, RestartFromTheMenuCountsADeathAndIsIgnoredOnceTheLevelHasEnded) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    eng::Handle<game::LevelController> first = Level();
    Tap(SDLK_ESCAPE);
    Click(Menu(), level_screens_rig::RESTART_BUTTON);
    Frames(3);
    ASSERT_NE(Level(), nullptr);
    EXPECT_FALSE(first) << "the level was loaded again";
    EXPECT_EQ(game::Game::Instance()->LevelStats()->deaths, 1);
    EXPECT_EQ(game::Game::Instance()->currentLevelSO->name, "level-a");
    EXPECT_EQ(InputController::State().listener, InputController::LISTENER_PLAYER);

    // Completed: the pause key is locked out, but the phone's pause button still opens the menu.
    Level()->PlayerSpawner()->OnCharSelected();
    Level()->TakeGerb();
    eng::Handle<game::LevelController> completed = Level();
    Level()->SetPause(true);
    Click(Menu(), level_screens_rig::RESTART_BUTTON);
    Frames(3);
    EXPECT_TRUE(completed) << "the completed level was not restarted";
    EXPECT_EQ(game::Game::Instance()->LevelStats()->deaths, 1);
    EXPECT_TRUE(Menu()->gameObject()->ActiveSelf()) << "the menu stays rather than a screen that never loads";
}

// Leaving the level unpauses it and gives the input back, or a level started from the next scene would ignore
// every key.
TEST_F(LevelScreensTest, LeavingForTheShopOrTheMainMenuUnpausesAndGivesTheInputBack) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{level_screens_rig::SHOP_BUTTON, "Shop"},
                          Case{level_screens_rig::MAIN_MENU_BUTTON, "MainMenu"}}) {
        SCOPED_TRACE(c.button);
        Boot();
        ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
        Tap(SDLK_ESCAPE);
        ASSERT_TRUE(Paused());
        Click(Menu(), c.button);
        Frames(2);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_FALSE(Paused());
        EXPECT_EQ(eng::Time::timeScale(services()), 1);
        EXPECT_EQ(InputController::State().listener, InputController::LISTENER_PLAYER);
    }
}

// Each opening selects RESUME and is heard once, not again on the menu's first frame; the Escape press that
// closes it takes nothing from RESUME, so closing is not heard at all.
TEST_F(LevelScreensTest, TheMenuIsHeardOnceAsItOpensAndNotAsItCloses) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    Frames(61); // past the first second, whose selections are silent
    TakeSound(level_screens_rig::SELECT_SOUND);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Tap(SDLK_ESCAPE);
        Frames(3);
        ASSERT_TRUE(Paused());
        EXPECT_EQ(Selected(), "Resume");
        EXPECT_EQ(TakeSound(level_screens_rig::SELECT_SOUND), 1) << "opening";
        Tap(SDLK_ESCAPE);
        Frames(3);
        ASSERT_FALSE(Paused());
        EXPECT_EQ(TakeSound(level_screens_rig::SELECT_SOUND), 0) << "closing";
    }
}

TEST_F(LevelScreensTest, QuitEndsTheRun) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    Tap(SDLK_ESCAPE);
    Click(Menu(), level_screens_rig::QUIT_BUTTON);
    EXPECT_TRUE(engine->QuitRequested());
}

// The menu leaves a release of Escape to the level controller exactly when that controller acts on it; if the
// two ever disagreed, one release would either toggle twice or not at all.
TEST_F(LevelScreensTest, TheMenuKnowsWhenTheLevelTakesThePauseKey) {
    enum class State { PLAYING, CHOOSING, COMPLETED, DEAD };
    struct Case {
        const char* name;
        State state;
        bool takes;
    };
    for (const Case& c : {Case{"playing", State::PLAYING, true}, Case{"choosing", State::CHOOSING, false},
                          Case{"completed", State::COMPLETED, false}, Case{"dead", State::DEAD, false}}) {
        SCOPED_TRACE(c.name);
        Boot();
        game::Game::Instance()->StartNewGame(0);
        Frames(3);
        ASSERT_NE(Level(), nullptr);
        if (c.state != State::CHOOSING) Level()->PlayerSpawner()->OnCharSelected();
        if (c.state == State::COMPLETED) Level()->TakeGerb();
        if (c.state == State::DEAD) Level()->Player_OnDie();
        Frames(1);
        EXPECT_EQ(game::PauseMenuUI::LevelTakesPauseKey(), c.takes);
        const bool before = Paused();
        Tap(SDLK_ESCAPE);
        EXPECT_EQ(Paused() != before, c.takes) << "what the level controller really did";
    }
}

} // namespace
