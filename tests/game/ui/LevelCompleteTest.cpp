#include "LevelScreensRig.h"

#include "game/core/Utils.h"
#include "game/run/RunHooks.h"
#include "game/ui/FaderUI.h"

#include "engine/ui/RectTransform.h"

#include <vector>

namespace {

using level_screens_rig::LevelScreensTest;

// `at` throws on an index past the row, so a template with too few medals fails the test instead
// of reading beyond the end.
eng::Color MedalColour(game::LevelCompleteUI& screen, std::size_t i) {
    return screen.medals.at(i)->color;
}

TEST_F(LevelScreensTest, TheResultsShowTitleDeathsTimeAndMedals) {
    struct Case {
        const char* level;
        int deaths;
        float time;
        int taken;
        int newMedals;
        const char* deathText;
        const char* timeText;
        const char* medalText;
    };
    // Times round up to whole seconds: 12.2 gives "13s" and 75.5 gives 76, shown as "1m   16s".
    // Exactly 60 still reads "60s", so minutes begin only above it. New medals of 0 and of -1 both
    // give the "NO NEW" text.
    const std::vector<Case> cases = {
        {"level-a", 0, 12.2f, 3, 0, "NO DEATHS", "13s", "NO NEW"},
        {"level-five", 1, 60.0f, 5, -1, "1", "60s", "NO NEW"},
        {"level-b", 4, 75.5f, 8, 2, "4", "1m   16s", "NEW: 2"},
    };
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    game::LevelCompleteUI& screen = *Results();
    ASSERT_FALSE(screen.gameObject()->ActiveSelf()) << "filled while still hidden, as the display does";
    screen.Init(game::LevelStats(engine->resources().Load<game::LevelSO>("SO/Levels/level-a")), 0, 0);
    ASSERT_EQ(screen.medals.size(), 10u) << "the template's medal row";
    // Taken after Init with a ten-medal level, so it is the row's normal place and not one shifted
    // for five medals.
    const float rowHome = screen.medalsContainer2->GetComponent<eng::RectTransform>()->anchoredPosition.x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game::LevelStats stats(engine->resources().Load<game::LevelSO>(std::string("SO/Levels/") + c.level));
        stats.deaths = c.deaths;
        stats.elapsedTime = c.time;
        screen.Init(stats, c.taken, c.newMedals);
        EXPECT_EQ(screen.deathValue->text, c.deathText);
        EXPECT_EQ(screen.timeValue->text, c.timeText);
        // The literal above fixes the exact text; this line ties it to the shared formatter, so a
        // change to either one alone is noticed.
        EXPECT_EQ(screen.timeValue->text, game::Utils::IntToTime(c.time));
        EXPECT_EQ(screen.medalValue->text, c.medalText);
        const int total = stats.levelSO->medals;
        for (std::size_t i = 0; i < screen.medals.size(); ++i) {
            const int index = static_cast<int>(i);
            // Worked through the cases: "level-b" has 10 medals with 8 taken, so 0 to 7 are taken
            // and 8 and 9 missed; "level-five" has 5, all taken, so 5 to 9 are absent.
            const eng::Color expected = index >= total    ? game::LevelCompleteUI::MEDAL_ABSENT
                                        : index < c.taken ? game::LevelCompleteUI::MEDAL_TAKEN
                                                          : game::LevelCompleteUI::MEDAL_MISSED;
            EXPECT_EQ(MedalColour(screen, i), expected) << "medal " << i;
        }
        // Five medals move to the middle of the row; a level after them puts the row back.
        EXPECT_FLOAT_EQ(screen.medalsContainer2->GetComponent<eng::RectTransform>()->anchoredPosition.x,
                        total == 5 ? game::LevelCompleteUI::FIVE_MEDALS_ROW_X : rowHome);
    }
    // The last case was "level-b", so its title has replaced the placeholder in the rig's "Done:
    // (value)!".
    EXPECT_EQ(screen.levelName->text, "Done: Beta Hills!");
}

TEST_F(LevelScreensTest, ABossLevelShowsNoMedalsAndMovesTheCountersIntoTheirPlace) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    game::LevelCompleteUI& screen = *Results();
    screen.Init(game::LevelStats(engine->resources().Load<game::LevelSO>("SO/Levels/level-a")), 0, 0);
    const auto* counters = screen.counters->GetComponent<eng::RectTransform>();
    // Copied as a number, whereas `counters` is a pointer whose position is read afresh in each
    // check below.
    const float home = counters->anchoredPosition.y;
    // If the normal place were already the boss place, the checks below would pass without
    // anything having moved.
    ASSERT_NE(home, game::LevelCompleteUI::BOSS_COUNTERS_Y);
    screen.Init(game::LevelStats(engine->resources().Load<game::LevelSO>("SO/Levels/level-boss")), 0, 0);
    EXPECT_FALSE(screen.medalsContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(counters->anchoredPosition.y, game::LevelCompleteUI::BOSS_COUNTERS_Y);
    // The same screen goes back to an ordinary level, which shows that the boss layout is undone
    // and not just applied once.
    screen.Init(game::LevelStats(engine->resources().Load<game::LevelSO>("SO/Levels/level-a")), 0, 0);
    EXPECT_TRUE(screen.medalsContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(counters->anchoredPosition.y, home);
}

// Completing a level through the level controller fills the screen from the attempt's own statistics.
TEST_F(LevelScreensTest, CompletingALevelShowsItsResults) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    for (int i = 0; i < 3; ++i)
        Level()->TakeMedal();
    // This completes the level; the results are up after the next frame.
    Level()->TakeGerb();
    Frames(1);
    game::LevelCompleteUI& screen = *Results();
    EXPECT_TRUE(screen.gameObject()->ActiveSelf());
    EXPECT_EQ(screen.levelName->text, "Done: Alpha Woods!");
    EXPECT_EQ(screen.deathValue->text, "NO DEATHS");
    // The game is new, so all three medals taken in this attempt count as new.
    EXPECT_EQ(screen.medalValue->text, "NEW: 3");
    EXPECT_EQ(Selected(), "Next") << "the way on is selected";
}

TEST_F(LevelScreensTest, EachChoiceBlacksOutAndMovesOnASecondLater) {
    struct Case {
        const char* level;
        const char* button;
        const char* scene;
        const char* nextLevel; // the level being played afterwards; empty outside a level
    };
    for (const Case& c : {Case{"level-a", level_screens_rig::NEXT_BUTTON, "Game", "level-b"},
                          // the chain's last level in a new game: the second pass starts from the first level
                          Case{"level-b", level_screens_rig::NEXT_BUTTON, "Game", "level-a"},
                          Case{"level-a", level_screens_rig::SHOP_BUTTON, "Shop", ""},
                          // a level outside the chain (no level leads to it) ends no pass, in the second pass
                          // too (where the end of a pass would start the first level again): back to the menu
                          Case{"level-five", level_screens_rig::NEXT_BUTTON, "MainMenu", ""}}) {
        SCOPED_TRACE(std::string(c.level) + " " + c.button);
        Boot();
        game::Game::Instance()->StartNewGame(0);
        Frames(3);
        const bool outside = std::string(c.level) == "level-five";
        if (outside) game::Game::Instance()->PlayerData().SaveData()->stage = 1;
        if (std::string(c.level) == "level-a")
            WaitForLevel();
        else
            PlayLevel(c.level);
        Level()->TakeGerb();
        eng::Handle<game::LevelController> completed = Level();
        Click(Results(), c.button);
        // A second choice while the screen goes black changes nothing.
        Click(Results(), std::string(c.button) == level_screens_rig::NEXT_BUTTON
                             ? level_screens_rig::SHOP_BUTTON
                             : level_screens_rig::NEXT_BUTTON);
        Frames(50);
        EXPECT_TRUE(completed) << "the scene stays while the screen darkens";
        EXPECT_GT(game::FaderUI::instance()->Alpha(), 0.8f);
        Frames(15);
        EXPECT_EQ(Scene(), c.scene);
        if (outside) {
            EXPECT_EQ(game::Game::Instance()->PlayerData().SaveData()->stage, 1)
                << "the record keeps its pass";
        }
        if (*c.nextLevel) {
            Frames(2);
            ASSERT_NE(Level(), nullptr);
            EXPECT_FALSE(completed);
            EXPECT_EQ(Level()->levelSO->name, c.nextLevel);
            EXPECT_EQ(game::InputController::State().listener, game::InputController::LISTENER_PLAYER)
                << "the next level's choice can be made";
        }
    }
}

// The two buttons stand in a row: only left and right move between them. "up" is the jump key too, and a
// player who keeps pressing it as the results come up must not hop between the buttons, a blip each time.
TEST_F(LevelScreensTest, OnTheResultsOnlyLeftAndRightMoveTheSelection) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    Frames(61); // past the first second, whose selections are silent
    Level()->TakeGerb();
    Frames(3);
    ASSERT_EQ(Selected(), "Next");
    EXPECT_EQ(TakeSound(level_screens_rig::SELECT_SOUND), 1) << "the screen's own selection, once";
    struct Case {
        const char* name;
        SDL_Keycode key;
        const char* selected;
        int heard;
    };
    for (const Case& c : {Case{"up", SDLK_UP, "Next", 0}, Case{"down", SDLK_DOWN, "Next", 0},
                          Case{"right", SDLK_RIGHT, "Shop", 1}, Case{"up on the other", SDLK_UP, "Shop", 0},
                          Case{"left", SDLK_LEFT, "Next", 1}}) {
        SCOPED_TRACE(c.name);
        Tap(c.key);
        Frames(2);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(TakeSound(level_screens_rig::SELECT_SOUND), c.heard);
    }
}

// The run report's "completed" tells of the level being played: the next level of the chain starts not
// completed, and completing it says so again.
TEST_F(LevelScreensTest, TheNextLevelStartsNotCompleted) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    EXPECT_EQ(game::StatusValue("completed"), false);
    Level()->TakeGerb();
    EXPECT_EQ(game::StatusValue("completed"), true);
    Click(Results(), level_screens_rig::NEXT_BUTTON);
    for (int frame = 0; frame < 120 && !(Level() && Level()->levelSO->name == "level-b"); ++frame)
        Frames(1);
    ASSERT_NE(Level(), nullptr);
    ASSERT_EQ(Level()->levelSO->name, "level-b");
    EXPECT_EQ(game::StatusValue("completed"), false);
    Frames(2);
    Level()->PlayerSpawner()->OnCharSelected();
    Level()->TakeGerb();
    EXPECT_EQ(game::StatusValue("completed"), true);
}

TEST_F(LevelScreensTest, TheFailedPanelOffersAnotherTryCountedAsADeath) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(PlayFirstLevel());
    Level()->Player_OnDie();
    Failed()->Show();
    Frames(1);
    EXPECT_TRUE(Failed()->gameObject()->ActiveSelf());
    EXPECT_EQ(Selected(), "Retry");
    Click(Failed(), level_screens_rig::RETRY_BUTTON);
    Frames(3);
    EXPECT_EQ(game::Game::Instance()->LevelStats()->deaths, 1);
    Frames(200);
    EXPECT_EQ(game::Game::Instance()->LevelStats()->deaths, 1)
        << "the death's own countdown went with its scene";
}

} // namespace
