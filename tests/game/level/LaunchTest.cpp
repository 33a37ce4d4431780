// What the command line asks for is carried out by the start scene: a level with a new record, a new game or
// a saved game; anything that cannot be done opens the main menu with an error naming it.
#include "game/level/LevelFlowFixture.h"

#include "game/core/StartSceneController.h"

namespace {

struct LaunchCase {
    const char* what;
    game::LaunchRequest request;
    const char* scene;      // where the run stands two frames later
    const char* level;      // the level being played, or none
    int slot;               // the record's slot, or -1 for none
    const char* errorNames; // a word the error names, or none when nothing is logged
};

TEST_F(LevelFlowTest, TheStartSceneCarriesOutTheLaunchRequest) {
    game::LaunchRequest level;
    level.level = "level-b";
    level.slot = 4;
    game::LaunchRequest unknown;
    unknown.level = "level-zz";
    game::LaunchRequest newGame;
    newGame.newGameSlot = 2;
    game::LaunchRequest emptySlot;
    emptySlot.continueSlot = 3;
    const LaunchCase cases[] = {
        {"nothing asked", {}, "MainMenu", nullptr, -1, nullptr},
        {"--level", level, "Game", "level-b", 4, nullptr},
        {"--level with an unknown name", unknown, "MainMenu", nullptr, -1, "level-zz"},
        {"--new-game", newGame, "Game", "level-a", 2, nullptr},
        {"--continue with an empty slot", emptySlot, "MainMenu", nullptr, -1, nullptr},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.what);
        game::Launch() = c.request;
        eng::LogCapture log;
        game::Game* game = Boot();
        ASSERT_NE(game, nullptr);
        Frames(2);
        EXPECT_EQ(engine->scenes().ActiveSceneName(), c.scene);
        EXPECT_EQ(game->currentLevelSO ? game->currentLevelSO->name : "", c.level ? c.level : "");
        const game::SaveData* record = game->PlayerData().SaveData();
        EXPECT_EQ(record ? record->slot : -1, c.slot);
        if (c.level) {
            EXPECT_NE(game::LevelController::Instance(), nullptr) << "the level was built";
        }
        bool named = false;
        for (const eng::LogEntry& e : log.Entries())
            if (e.level == eng::LogLevel::Error && c.errorNames &&
                e.message.find(c.errorNames) != std::string::npos)
                named = true;
        EXPECT_EQ(named, c.errorNames != nullptr);
        EndEngine();
    }
}

} // namespace
