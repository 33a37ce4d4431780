// The game object: start-up, scene flow between menu and levels, stages, pause and the attempt's statistics.
#include "CoreFixture.h"

#include "game/achievements/AchievementController.h"
#include "game/achievements/SteamAchievementController.h"
#include "game/audio/AudioController.h"
#include "game/input/InputController.h"
#include "game/story/CutsceneIntro.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/store/Store.h"

namespace {

using game::Game;

class GameFlowTest : public CoreTest {
protected:
    // Writes files only and makes no engine, so a test can still replace a scene or add content
    // before it calls Boot.
    void SetUp() override {
        CoreTest::SetUp();
        WriteChain({"l1", "l2", "l3"});
        // No level names this one as its next, so it can become current only through the stage
        // logic.
        WriteLevel("level-outro");
        WriteFlowScenes("l1");
    }
    // A record in slot 0 at the given stage.
    void RecordAtStage(Game& game, int stage) {
        // NewGame comes first because it creates the record that the next line writes to. The
        // stage is set straight on the field, without SetStage or a save.
        game.PlayerData().NewGame(0);
        game.PlayerData().SaveData()->stage = stage;
    }
    std::string CurrentLevel(Game& game) { return game.currentLevelSO ? game.currentLevelSO->name : ""; }
};

TEST_F(GameFlowTest, StartUpMakesOnePersistentGameWithEmptyProgress) {
    WriteScene("Other", R"({"name": "Second game", "components": [{"type": "Game"}]})");
    Game* game = Boot();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->IsPause());
    EXPECT_EQ(game->PlayerData().SaveData(), nullptr);
    EXPECT_EQ(game->LevelStats(), nullptr);
    ASSERT_TRUE(game->audioController);
    EXPECT_EQ(game->audioController.Get(), game::AudioController::instance());
    ASSERT_NE(game::AchievementController::Instance(), nullptr); // the desktop backend, as ePlatform says
    EXPECT_NE(dynamic_cast<game::SteamAchievementController*>(
                  game::AchievementController::Instance()->Controller()),
              nullptr);

    // A scene carrying another game object: the first one stays, the newcomer removes itself.
    scenes().LoadScene("Other");
    // LoadScene, unlike LoadNow, leaves the switch to the running frames; the newcomer then also
    // needs time to start up and remove itself.
    Frames(3);
    // The pointer is the one from before the switch, so the game object outlived the scene it was
    // loaded with.
    EXPECT_EQ(Game::Instance(), game);
    EXPECT_EQ(world().FindObjectsOfType<Game>().size(), 1u);
    EXPECT_EQ(world().Find("Second game"), nullptr);
    EXPECT_EQ(ActiveScene(), "Other");
}

TEST_F(GameFlowTest, StartSceneMovesOnToTheMainMenuOnItsFirstFrame) {
    // Replaces the start scene from SetUp with one that also holds the controller that moves on.
    // Boot runs a single frame, and the menu must be active after it.
    WriteScene("Start", R"({"name": "Game", "components": [{"type": "Game"}]},
                          {"name": "Start", "components": [{"type": "StartSceneController"}]})");
    Boot();
    EXPECT_EQ(ActiveScene(), "MainMenu");
    ASSERT_NE(Game::Instance(), nullptr);
}

TEST_F(GameFlowTest, StartingALevelLoadsTheGameSceneWithTheLevelsContent) {
    // A level's content is found by its name under Levels, apart from its descriptor under
    // SO/Levels. Here l1 has an object tree, l3 a Tiled map and l2 nothing, one for each case
    // below.
    Write("Levels/l1.json", R"({"name": "Forest root", "children": [{"name": "Spawn"}]})");
    Write("Levels/l3.tmj", R"({"type": "map", "orientation": "orthogonal", "width": 1, "height": 1,
                               "tilewidth": 16, "tileheight": 16, "tilesets": [], "layers": []})");
    Game* game = Boot();
    eng::LogCapture log;

    game->StartLevel(Level("l1"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_NE(world().Find("Forest root/Spawn"), nullptr);

    // No content at all: an empty level, and nothing to report.
    game->StartLevel(Level("l2"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(CurrentLevel(*game), "l2");
    // The content of the level before is gone, although both levels run in the same scene.
    EXPECT_EQ(world().Find("Forest root"), nullptr);

    // A Tiled map is built as a level, its root named after it.
    game->StartLevel(Level("l3"));
    Frames(1);
    EXPECT_NE(world().Find("l3"), nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(GameFlowTest, AnAttemptCountsFixedStepsAndDeathsAcrossRestartsUntilTheNextLevel) {
    Game* game = Boot();
    game->StartLevel(Level("l1"));
    // The statistics exist as soon as StartLevel returns, before any frame has run.
    ASSERT_NE(game->LevelStats(), nullptr);
    EXPECT_EQ(game->LevelStats()->levelSO, Level("l1"));
    Frames(30);
    game->Pause(true); // paused time counts too
    Frames(30);
    // 30 running and 30 paused frames make 60 steps of 1/60 s, which is 1 second. The tolerance
    // takes up the rounding of the repeated float additions.
    EXPECT_NEAR(game->LevelStats()->elapsedTime, 1.0f, 1e-4f);

    // Three deaths and a restart from the pause menu: the same call, four deaths.
    for (int i = 0; i < 4; ++i) {
        // Each restart adds one death and keeps the attempt's statistics, so the time goes on from
        // 1 second instead of starting over.
        game->RestartLevel();
        Frames(1);
    }
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(game->LevelStats()->deaths, 4);
    EXPECT_GT(game->LevelStats()->elapsedTime, 1.0f);

    game->StartLevel(Level("l2"));
    // Another level brings fresh statistics. No frame has run since the call, so the time can be
    // compared with exactly zero.
    EXPECT_EQ(game->LevelStats()->levelSO, Level("l2"));
    EXPECT_EQ(game->LevelStats()->deaths, 0);
    EXPECT_EQ(game->LevelStats()->elapsedTime, 0.0f);

    // Marked finished: neither time nor deaths change any more, and the level is forgotten.
    Frames(6);
    // Completing the level freezes the statistics but keeps them readable, while currentLevelSO
    // becomes null.
    game->LevelComplete();
    float time = game->LevelStats()->elapsedTime;
    // Called directly, because RestartLevel without a current level would leave for the menu
    // instead of counting a death.
    game->LevelStats()->IncreaseDeathCounter();
    Frames(6);
    EXPECT_EQ(game->LevelStats()->elapsedTime, time);
    EXPECT_EQ(game->LevelStats()->deaths, 0);
    EXPECT_EQ(game->currentLevelSO, nullptr);
}

TEST_F(GameFlowTest, OnlyStartingALevelClearsTheIntroFlag) {
    Game* game = Boot();
    game::CutsceneIntro::SetShowed(true);
    game->StartLevel(Level("l1"));
    EXPECT_FALSE(game::CutsceneIntro::Showed());
    // StartLevel has just cleared the flag, so it is set again to show that a restart leaves it
    // alone.
    game::CutsceneIntro::SetShowed(true);
    game->RestartLevel();
    EXPECT_TRUE(game::CutsceneIntro::Showed());
}

TEST_F(GameFlowTest, LeavingForTheMenuWithoutALevelEndsAPause) {
    Game* game = Boot();
    // The unary plus turns each lambda into a plain function pointer. Both then have the same
    // type, which the braced list needs.
    for (auto leave : {+[](Game& g) { g.StartLevel(nullptr); }, +[](Game& g) { g.RestartLevel(); }}) {
        game->StartLevel(Level("l1"));
        Frames(1);
        game->LevelComplete(); // no current level any more
        game->Pause(true);
        leave(*game);
        Frames(1);
        EXPECT_EQ(ActiveScene(), "MainMenu");
        EXPECT_FALSE(game->IsPause());
        // The flag and the time scale are separate state, so both are checked: a cleared flag over
        // a scale of 0 would leave the menu frozen.
        EXPECT_EQ(eng::Time::timeScale(services()), 1.0f);
    }
}

TEST_F(GameFlowTest, RestartAndContinueHandInputBackToThePlayer) {
    Game* game = Boot();
    game->StartLevel(Level("l1"));
    // Input is taken from the player first, so the check after the restart sees a real change. No
    // frame runs in between: the call itself hands input back.
    game::InputController::State().listener = game::InputController::LISTENER_NULL;
    game->RestartLevel();
    EXPECT_EQ(game::InputController::State().listener, game::InputController::LISTENER_PLAYER);

    // Gives slot 0 a record, so that ContinueGame has something to continue from.
    game->PlayerData().NewGame(0);
    game::InputController::State().listener = game::InputController::LISTENER_MENU;
    game->ContinueGame(0);
    EXPECT_EQ(game::InputController::State().listener, game::InputController::LISTENER_PLAYER);
}

// What ending a pass leads to, by the stage the record has reached.
TEST_F(GameFlowTest, FinishingAStageFollowsTheRecordsStage) {
    // One row per stage. An empty level means that none may be current afterwards, as when the
    // flow ends in the menu.
    struct Case {
        int stage; // -1: no record at all
        std::string scene;
        std::string level;
        bool stillPaused;
    };
    const Case cases[] = {
        {1, "Game", "l1", true},           // the second pass starts at once; the level pauses itself anyway
        {2, "Game", "level-outro", false}, // the outro
        {0, "MainMenu", "", false},        {3, "MainMenu", "", false},
        {7, "MainMenu", "", false},        {-1, "MainMenu", "", false},
    };
    Game* game = Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // Loading an empty slot drops the record left by the row before; the row with stage -1
        // depends on this.
        game->PlayerData().Load(9); // no record
        if (c.stage >= 0) RecordAtStage(*game, c.stage);
        game->StartLevel(Level("l3"));
        Frames(1);
        // Cleared by hand, so a level that is current after FinishStage was started by it and is
        // not the l3 from above.
        game->currentLevelSO = nullptr;
        game->Pause(true);
        game->FinishStage();
        Frames(1);
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(CurrentLevel(*game), c.level);
        EXPECT_EQ(game->IsPause(), c.stillPaused);
        // The first row leaves the game paused, and the flag would otherwise carry over into the
        // next one.
        game->Pause(false);
    }
}

TEST_F(GameFlowTest, NextLevelFollowsTheChainAndEndsTheStageAfterItsLastLevel) {
    Game* game = Boot();
    RecordAtStage(*game, 1);
    game->StartLevel(Level("l2"));
    // The current level changes within the call, so two steps can follow each other without a
    // frame; only the scene needs one.
    game->NextLevel();
    EXPECT_EQ(CurrentLevel(*game), "l3");
    game->NextLevel(); // the chain's end: stage 1 starts the second pass
    EXPECT_EQ(CurrentLevel(*game), "l1");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Game");
}

TEST_F(GameFlowTest, ContinueStartsTheRecordsLevelToContinueFrom) {
    Game* game = Boot();
    game->PlayerData().NewGame(0);
    for (auto& level : game->PlayerData().SaveData()->levels)
        level.passed = true;
    // The stage and the passed marks are saved before ContinueGame, which is handed nothing but
    // the slot number.
    game->PlayerData().SaveData()->SetStage(3);
    game->PlayerData().Save();
    game->ContinueGame(0);
    EXPECT_EQ(CurrentLevel(*game), "l3"); // third pass, all passed: the chain's last level
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Game");

    game->StartNewGame(1);
    EXPECT_EQ(CurrentLevel(*game), "l1");
    ASSERT_NE(game->PlayerData().SaveData(), nullptr);
    EXPECT_EQ(game->PlayerData().SaveData()->slot, 1);
    // The test never saves this record itself, so StartNewGame has already stored it, under "save"
    // followed by the slot number.
    EXPECT_TRUE(engine->store().HasKey("save1"));
}

TEST_F(GameFlowTest, WithoutAFirstLevelNewGameAndContinueLeadBackToTheMenuUnpaused) {
    // Must come before Boot, which loads the start scene and with it the game's first level, here
    // none.
    WriteFlowScenes("");
    Game* game = Boot();
    for (auto start : {+[](Game& g) { g.StartNewGame(0); }, +[](Game& g) { g.ContinueGame(0); }}) {
        // Started directly, as the game has no chain of its own here. This gives both calls a
        // current level and a pause to clear.
        game->StartLevel(Level("l1"));
        Frames(1);
        game->Pause(true);
        start(*game);
        Frames(1);
        EXPECT_EQ(ActiveScene(), "MainMenu");
        EXPECT_EQ(game->currentLevelSO, nullptr);
        EXPECT_FALSE(game->IsPause());
        EXPECT_EQ(eng::Time::timeScale(services()), 1.0f);
    }
}

TEST_F(GameFlowTest, PauseIsAFlagNotACount) {
    Game* game = Boot();
    game->Pause(true);
    game->Pause(true);
    EXPECT_EQ(eng::Time::timeScale(services()), 0.0f);
    // One call undoes both pauses above; a counter would still stand at one.
    game->Pause(false);
    EXPECT_FALSE(game->IsPause());
    EXPECT_EQ(eng::Time::timeScale(services()), 1.0f);

    // The bindable switches move time only; resuming an unpaused game changes nothing.
    EXPECT_EQ(eng::SendOp(game->gameObject(), "PauseOn"), 1);
    EXPECT_FALSE(game->IsPause());
    EXPECT_EQ(eng::Time::timeScale(services()), 0.0f);
    // The flag is already false, so this call returns the time scale untouched at 0. Time stopped
    // by PauseOn runs again only through PauseOff here.
    game->Pause(false);
    EXPECT_EQ(eng::Time::timeScale(services()), 0.0f);
    game->PauseOff();
    EXPECT_EQ(eng::Time::timeScale(services()), 1.0f);
}

} // namespace
