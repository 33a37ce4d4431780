// The end of an attempt through the real flow: what completion writes into the record, which achievements it
// reaches, and what a death and the restarts do.
#include "game/level/LevelFlowFixture.h"

#include "game/actors/PlayerController.h"
#include "game/core/LevelData.h"
#include "game/ui/UIController.h"

namespace {

using game::LevelController;

// The record keeps the larger of the stored best and the attempt's count, and the completion
// screen shows how far the attempt got past that best, never below zero. Best 6 with 8 taken keeps
// 8 and reports 2; best 6 with 4 taken keeps 6 and reports 0.
TEST_F(LevelFlowTest, CompletionKeepsTheBetterMedalCountAndReportsOnlyTheNewOnes) {
    struct Case {
        int before, taken, kept, newMedals;
    } cases[] = {{6, 4, 6, 0}, {6, 8, 8, 2}, {0, 3, 3, 3}, {5, 5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.before) + ", taken " + std::to_string(c.taken));
        LevelController* level = Play("level-a");
        ASSERT_NE(level, nullptr);
        // Set after Play, which opens a new record in slot 0 each round, and before TakeGerb,
        // which compares against it.
        Record().GetLevel("level-a")->medals = c.before;
        for (int i = 0; i < c.taken; ++i)
            level->TakeMedal();
        level->TakeGerb();
        const game::LevelData* entry = Record().GetLevel("level-a");
        EXPECT_EQ(entry->medals, c.kept);
        EXPECT_TRUE(entry->passed);
        EXPECT_EQ(game::UIController::instance()->ResultNewMedals(), c.newMedals);
        EXPECT_EQ(Record().stage, 0) << "a level with a next one leaves the stage alone";
    }
}

// Dying and restarting must not lose what the first attempt cost: its death reaches the record
// when the second attempt completes. Player_OnDie followed by Restart(true) counts as one death,
// not two.
TEST_F(LevelFlowTest, CompletionAddsTheAttemptsDeathsAndTimeToTheRecord) {
    LevelController* level = Play("level-a");
    level->Player_OnDie();
    level->Restart(true);
    Frames(2);
    level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->isAlreadyComplete) << "the restart made a fresh attempt";
    // Read right before completion with no frame in between, so the clock cannot move and the two
    // times can be compared.
    float elapsed = game::Game::Instance()->LevelStats()->elapsedTime;
    level->TakeGerb();
    EXPECT_EQ(Record().GetLevel("level-a")->deaths, 1);
    EXPECT_FLOAT_EQ(Record().GetLevel("level-a")->elapsedTime, elapsed);
}

// level-a's descriptor asks for 10 medals. Nine stay short, the tenth reaches the key at once,
// without the level being completed, and later medals still count, so the display can read 12/10.
TEST_F(LevelFlowTest, TheTenthMedalReachesItsAchievementOnce) {
    LevelController* level = Play("level-a");
    for (int i = 0; i < 9; ++i)
        level->TakeMedal();
    EXPECT_FALSE(Reached("10_MEDALS_IN_LEVEL")) << "nine medals are not enough";
    level->TakeMedal();
    EXPECT_TRUE(Reached("10_MEDALS_IN_LEVEL"));
    level->TakeMedal();
    level->TakeMedal();
    EXPECT_EQ(level->medals, 12);
    EXPECT_EQ(game::UIController::instance()->MedalsText(), "12/10");
}

// level-b follows level-a and has no nextLevel, so completing it raises the stage and empties the
// record. The screen must still show the attempt's own figures, 3 taken and 3 new.
TEST_F(LevelFlowTest, TheChainsLastLevelEndsThePassBeforeTheCompletionScreen) {
    LevelController* level = Play("level-b");
    // Written by hand instead of playing level-a; with the 3 taken here the chain holds 7 + 3 = 10
    // of 2 x 10.
    Record().GetLevel("level-a")->medals = 7;
    for (int i = 0; i < 3; ++i)
        level->TakeMedal();
    level->TakeGerb();
    EXPECT_EQ(Record().stage, 1);
    EXPECT_EQ(Record().reachedMedals(), 0) << "the first pass's record is emptied";
    EXPECT_TRUE(Reached("PASS_ALL_LEVELS"));
    EXPECT_FALSE(Reached("COLLECT_ALL_MEDALS")) << "10 of the chain's 20 medals";
    EXPECT_EQ(game::UIController::instance()->ResultMedals(), 3);
    EXPECT_EQ(game::UIController::instance()->ResultNewMedals(), 3);
}

// The sum runs over the chain: 10 recorded for level-a plus 10 taken in level-b make 20 of 20. The
// same completion empties the record, so the sum has to be taken before that.
TEST_F(LevelFlowTest, AllTheChainsMedalsReachTheirAchievement) {
    LevelController* level = Play("level-b");
    Record().GetLevel("level-a")->medals = 10;
    for (int i = 0; i < 10; ++i)
        level->TakeMedal();
    level->TakeGerb();
    EXPECT_TRUE(Reached("COLLECT_ALL_MEDALS"));
}

// The bonus level has no nextLevel but is no part of the chain from the first level: finished in the first
// pass it records its own pass and leaves the stage and the rest of the record alone, its medals do not count
// towards all the chain's medals, and it leads back to the menu. The chain's last level still ends the pass.
TEST_F(LevelFlowTest, OnlyTheChainsLastLevelEndsAPassAndABonusLevelLeadsToTheMenu) {
    WriteLevel("level-gorvanni", "");
    LevelController* level = Play("level-a");
    level->TakeMedal();
    level->TakeGerb();
    // Completing level-a recorded 1 medal; these two lines raise the chain to 10 + 5 = 15. The
    // bonus level's 5 would make it 20 if they were counted, so the check on COLLECT_ALL_MEDALS
    // below would notice.
    Record().GetLevel("level-a")->medals = 10;
    Record().GetLevel("level-b")->medals = 5;
    game::Game* game = game::Game::Instance();
    // Started through the game and not through Play, whose NewGame(0) would replace the record
    // prepared above.
    game->StartLevel(Level("level-gorvanni"));
    Frames(3);
    level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < 5; ++i)
        level->TakeMedal();
    level->TakeGerb();
    EXPECT_EQ(Record().stage, 0);
    EXPECT_TRUE(Record().GetLevel("level-gorvanni")->passed);
    EXPECT_EQ(Record().GetLevel("level-gorvanni")->medals, 5);
    EXPECT_TRUE(Record().GetLevel("level-a")->passed) << "the record is kept";
    EXPECT_EQ(Record().GetLevel("level-a")->medals, 10);
    EXPECT_FALSE(Reached("PASS_ALL_LEVELS"));
    EXPECT_FALSE(Reached("COLLECT_ALL_MEDALS")) << "15 of the chain's 20, whatever the bonus level holds";
    EXPECT_TRUE(Reached("GORVANNI"));
    game->NextLevel();
    Frames(3);
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "MainMenu");
    EXPECT_EQ(game->currentLevelSO, nullptr);
    EXPECT_EQ(Record().stage, 0) << "the way out ends no pass either";

    // Still the same record: level-b rises from 5 to 10 and level-a keeps its 10, which makes the
    // 20.
    game->StartLevel(Level("level-b"));
    Frames(3);
    level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < 10; ++i)
        level->TakeMedal();
    level->TakeGerb();
    EXPECT_TRUE(Reached("COLLECT_ALL_MEDALS")) << "now all twenty of the chain's";
    EXPECT_EQ(Record().stage, 1) << "the chain's last level ends the pass";
    EXPECT_TRUE(Reached("PASS_ALL_LEVELS"));
}

TEST_F(LevelFlowTest, OnlyACharacterThatNeverUsedItsAbilityReachesItsKey) {
    // The used case runs first because both rounds share one engine and one achievement store: a
    // key reached in the first round could still be there in the second.
    for (bool used : {true, false}) {
        SCOPED_TRACE(used ? "ability used" : "ability never used");
        LevelController* level = Play("level-a");
        auto* character = engine->world().FindObjectOfType<game::PlayerController>();
        ASSERT_NE(character, nullptr);
        ASSERT_EQ(character->playerSO->name, "Marvik");
        character->abilityUsed = used;
        level->TakeGerb();
        EXPECT_EQ(Reached("MARVIK_NOT_USE_ABILITY"), !used);
        EXPECT_FALSE(Reached("GORVAN_NOT_USE_ABILITY")) << "only the character on stage counts";
    }
}

// Boot and StartLevel are called directly because Play would create a record. SaveData() stays
// null throughout, so Record(), which dereferences it, must not be used here.
TEST_F(LevelFlowTest, ALevelStartedWithoutARecordStillCompletes) {
    game::Game* game = Boot();
    game->StartLevel(Level("level-b"));
    Frames(3);
    LevelController* level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(game->PlayerData().SaveData(), nullptr);
    level->TakeMedal();
    level->TakeGerb();
    EXPECT_TRUE(level->isAlreadyComplete);
    EXPECT_EQ(game::StatusValue("completed"), true) << "the run report says so";
    EXPECT_EQ(game::UIController::instance()->ResultMedals(), 1);
    EXPECT_EQ(game->PlayerData().SaveData(), nullptr) << "no record is made up";
}

// Restart(false) on a running attempt counts as a death by itself, without Player_OnDie. After
// TakeGerb the same call does nothing.
TEST_F(LevelFlowTest, APauseMenuRestartCountsADeathButNotOnceTheLevelHasEnded) {
    LevelController* level = Play("level-a");
    level->Restart(false);
    Frames(2);
    EXPECT_EQ(game::Game::Instance()->LevelStats()->deaths, 1);
    level = LevelController::Instance();
    level->TakeGerb();
    level->Restart(false);
    Frames(2);
    EXPECT_EQ(game::Game::Instance()->LevelStats()->deaths, 1);
    EXPECT_EQ(LevelController::Instance(), level) << "the completed level was not reloaded";
}

TEST_F(LevelFlowTest, TheRunReportFollowsTheAttempt) {
    LevelController* level = Play("level-a");
    EXPECT_EQ(game::StatusValue("level"), "level-a");
    EXPECT_EQ(game::StatusValue("character"), "Marvik");
    EXPECT_EQ(game::StatusValue("pos"), nlohmann::ordered_json::array({2.0, 1.0}));
    EXPECT_EQ(game::StatusValue("medals"), 0);
    EXPECT_EQ(game::StatusValue("deaths"), 0);
    EXPECT_EQ(game::StatusValue("dead"), false);
    EXPECT_EQ(game::StatusValue("completed"), false);
    level->TakeMedal();
    EXPECT_EQ(game::StatusValue("medals"), 1);

    auto* character = engine->world().FindObjectOfType<game::PlayerController>();
    character->Kill();
    EXPECT_EQ(game::StatusValue("dead"), true);
    // Death sets the same flag as completion, so isAlreadyComplete means that the attempt is over,
    // not that it was won.
    EXPECT_TRUE(level->isAlreadyComplete);
    // The timeout in seconds times 60 frames a second, plus three frames for the level to load
    // again. The old controller is gone afterwards, so only the report is read.
    Frames(static_cast<int>(game::UIController::RESTART_TIMEOUT * 60) + 3);
    EXPECT_EQ(game::StatusValue("deaths"), 1) << "the display's countdown restarted the level";
    EXPECT_EQ(game::StatusValue("dead"), false) << "a fresh attempt";
    EXPECT_EQ(game::StatusValue("medals"), 0);
}

// "completed" belongs to the attempt under way: the level after a completed one, and a completed level
// played again, start as not completed.
TEST_F(LevelFlowTest, CompletedIsClearedWhenTheNextAttemptStarts) {
    // Each case leaves the completed level-a in its own way and names the level expected next.
    // Lambdas without captures convert to the plain function pointer.
    const struct {
        const char* name;
        void (*next)(LevelController&);
        const char* level;
    } cases[] = {
        {"next level", [](LevelController& l) { l.NextLevel(); }, "level-b"},
        {"the same level again", [](LevelController&) { game::Game::Instance()->RestartLevel(); }, "level-a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelController* level = Play("level-a");
        level->TakeGerb();
        ASSERT_EQ(game::StatusValue("completed"), true);
        c.next(*level);
        Frames(3);
        ASSERT_NE(LevelController::Instance(), nullptr);
        EXPECT_FALSE(LevelController::Instance()->isAlreadyComplete) << "a new attempt was loaded";
        EXPECT_EQ(game::StatusValue("level"), c.level);
        EXPECT_EQ(game::StatusValue("completed"), false);
        LevelController::Instance()->TakeGerb();
        EXPECT_EQ(game::StatusValue("completed"), true) << "and completing it counts again";
    }
}

} // namespace
