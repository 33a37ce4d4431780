// What a level sets up before play and keeps doing while it runs: the second pass's clean-up, the tile
// overlap, the character remembered across a restart and the pause key.
#include "game/level/LevelFlowFixture.h"

#include "game/achievements/AchievementsMonitor.h"
#include "game/actors/PlayerController.h"
#include "game/input/InputController.h"
#include "tests/engine/input/InputTestEvents.h"

#include "engine/core/GameObject.h"
#include "engine/render/TilemapRenderer.h"

namespace {

using game::LevelController;

// Adds a start on a record of a chosen pass, with stage 0 as the first one, a look-up of nodes
// below the level's root and the pause key.
class LevelStartTest : public LevelFlowTest {
protected:
    // The level started on a record of the given pass.
    LevelController* PlayOnStage(const std::string& level, int stage) {
        game::Game* game = game::Game::Instance() ? game::Game::Instance() : Boot();
        game->PlayerData().NewGame(0);
        // Has to come between NewGame, which makes the record, and StartLevel, since the level
        // reads the stage as it starts.
        Record().stage = stage;
        game->StartLevel(Level(level));
        Frames(3);
        return LevelController::Instance();
    }
    // Finds switched-off nodes as well, which the check on the hidden kit relies on.
    bool Exists(const std::string& path) {
        eng::GameObject* level = LevelController::Instance()->gameObject();
        return level->transform().Find(path) != nullptr;
    }
    // Press and release get a frame each, so the game sees the key go down and come up again as
    // two steps.
    void PressPause() {
        Event(input_test::KeyEvent(SDLK_ESCAPE, true));
        Frames(1);
        Event(input_test::KeyEvent(SDLK_ESCAPE, false));
        Frames(1);
    }
};

TEST_F(LevelStartTest, TheSecondPassHasNoAidKitsAndNoMessages) {
    WriteLevelTemplate("level-a", "LevelController", "",
                       R"({"name": "Kit", "components": [{"type": "AidKit"}]},
                          {"name": "Hidden kit", "active": false, "components": [{"type": "AidKit"}]},
                          {"name": "Note", "tag": "message"}, {"name": "Tree"})");
    // Stages 1 and 2 are stripped alike: the clean-up is not tied to the second pass alone.
    for (int stage : {0, 1, 2}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_NE(PlayOnStage("level-a", stage), nullptr);
        bool stripped = stage >= 1;
        EXPECT_EQ(Exists("Kit"), !stripped);
        EXPECT_EQ(Exists("Hidden kit"), !stripped);
        EXPECT_EQ(Exists("Note"), !stripped);
        EXPECT_TRUE(Exists("Tree")) << "nothing else goes";
        // Without an engine the next PlayOnStage boots a new one, so no round sees what an earlier
        // one removed.
        EndEngine();
    }
}

TEST_F(LevelStartTest, EachAttemptStartsThePlayStatisticsAfresh) {
    // Non-zero before Play, so that the zeros read afterwards prove a reset.
    game::AchievementsMonitor::Counters().accurateShots = 7;
    game::AchievementsMonitor::Counters().fiftyBulletCounter = 4;
    Play("level-a");
    EXPECT_EQ(game::AchievementsMonitor::Counters().accurateShots, 0);
    EXPECT_EQ(game::AchievementsMonitor::Counters().fiftyBulletCounter, 0);
}

// A cell 1 unit wide gets a tile 1.01 units wide, so neighbouring tiles overlap slightly; the
// matrix holds that scale and is otherwise the identity.
TEST_F(LevelStartTest, TilesAreDrawnOnePercentLargerThanTheirCells) {
    WriteLevelTemplate("level-a", "LevelController", "",
                       R"({"name": "Ground", "components": [{"type": "TilemapRenderer"}]})");
    Play("level-a");
    auto* map = engine->world().FindObjectOfType<eng::TilemapRenderer>();
    ASSERT_NE(map, nullptr);
    const eng::Affine2& m = map->OrientationMatrix();
    EXPECT_FLOAT_EQ(m.a, 1.01f);
    EXPECT_FLOAT_EQ(m.d, 1.01f);
    EXPECT_FLOAT_EQ(m.b, 0);
    EXPECT_FLOAT_EQ(m.c, 0);
    EXPECT_FLOAT_EQ(m.tx, 0);
    EXPECT_FLOAT_EQ(m.ty, 0);
}

TEST_F(LevelStartTest, ARestartBeginsWithTheCharacterLastChosen) {
    LevelController* level = Play("level-a");
    level->PlayerSpawner()->NextChar();
    // Gives the switch from Marvik to Gorvan time to end; OnCharSelected then closes the choice,
    // so the death falls in play.
    Frames(2);
    level->PlayerSpawner()->OnCharSelected();
    level->Player_OnDie();
    level->Restart(true);
    Frames(2);
    auto* character = engine->world().FindObjectOfType<game::PlayerController>();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->playerSO->name, "Gorvan");
    EXPECT_TRUE(LevelController::Instance()->PlayerSpawner()->isSelectChar) << "the choice opens again";
}

TEST_F(LevelStartTest, ThePauseKeyWorksOnlyInPlay) {
    LevelController* level = Play("level-a");
    game::Game* game = game::Game::Instance();
    PressPause();
    EXPECT_TRUE(level->PlayerSpawner()->isSelectChar) << "the choice is not ended by the pause key";
    // IsPause() is already true during the choice and cannot tell whether the menu opened; the
    // listener can.
    EXPECT_NE(game::InputController::State().listener, game::InputController::LISTENER_MENU);
    // Released while a switch runs (the choice is closed for input then, but not over).
    Event(input_test::KeyEvent(SDLK_ESCAPE, true));
    Frames(1);
    level->PlayerSpawner()->NextChar();
    Event(input_test::KeyEvent(SDLK_ESCAPE, false));
    Frames(1);
    EXPECT_TRUE(game->IsPause()) << "the game stays held for the choice";
    EXPECT_NE(game::InputController::State().listener, game::InputController::LISTENER_MENU);

    // Ends the hold that the choice put on the game, so from here on only the key can explain a
    // pause.
    level->PlayerSpawner()->OnCharSelected();
    ASSERT_FALSE(game->IsPause());
    PressPause();
    EXPECT_TRUE(game->IsPause());
    EXPECT_EQ(game::InputController::State().listener, game::InputController::LISTENER_MENU);
    // A second press resumes and hands the input back to the player.
    PressPause();
    EXPECT_FALSE(game->IsPause());
    EXPECT_EQ(game::InputController::State().listener, game::InputController::LISTENER_PLAYER);

    level->TakeGerb();
    PressPause();
    EXPECT_FALSE(game->IsPause()) << "a completed level cannot be paused";
}

} // namespace
