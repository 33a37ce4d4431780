// The run state: each run has its own, and reaching for one that is not there stops the program loudly
// instead of reading a stale one.
#include "CoreFixture.h"

#include "game/input/InputController.h"
#include "game/level/LevelController.h"
#include "game/run/RunHooks.h"
#include "game/run/RunServices.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {

using game::Game;

class GameContextTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        WriteFlowScenes("");
    }
    eng::EngineConfig Config() const {
        eng::EngineConfig cfg;
        cfg.assetsRoot = root.Path();
        return cfg;
    }
};

struct Bare : eng::Component {};

TEST_F(GameContextTest, ASecondRunSeesNothingOfTheFirst) {
    Game* first = Boot();
    ASSERT_NE(first, nullptr);
    game::InputController::State().listener = "menu";
    game::Launch().language = "Russian";
    engine.reset();

    game::GameContext second; // outlives the engine below
    {
        eng::Engine next(Config());
        game::Attach(second, next.world());
        EXPECT_EQ(Game::Instance(), nullptr);
        EXPECT_EQ(game::LevelController::Instance(), nullptr);
        EXPECT_EQ(game::InputController::State().listener, "player");
        EXPECT_TRUE(game::Launch().language.empty());

        ASSERT_TRUE(next.scenes().LoadNow("Start"));
        next.RunFrame();
        ASSERT_NE(Game::Instance(), nullptr);
        EXPECT_EQ(&game::CoreStateOf(*Game::Instance()), &second.core) << "the new game lives in the new run";
    }
    // The first run's state stayed its own.
    EXPECT_EQ(context.input.listener, "menu");
    EXPECT_EQ(context.run.launch.language, "Russian");
    EXPECT_EQ(second.input.listener, "player");
}

TEST_F(GameContextTest, AComponentReadsItsOwnWorldsRunWhateverIsBound) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Game* first = Boot();
    ASSERT_NE(first, nullptr);
    game::GameContext second;
    eng::Engine next(Config());
    game::Attach(second, next.world()); // the static facades now read the second run
    Bare* there = next.world().CreateObject("There")->AddComponent<Bare>();

    EXPECT_EQ(&game::CoreStateOf(*first), &context.core) << "the first world keeps the first run";
    EXPECT_EQ(&game::InputStateOf(*there), &second.input);
    EXPECT_EQ(&game::BoundInputState(), &second.input);
    EXPECT_EQ(Game::Instance(), nullptr) << "the bound run has no game yet";
    // The facades' registry is the running world's: its engine, and the same parts its components read.
    EXPECT_EQ(game::RunServices().Find<eng::Engine>(), &next);
    EXPECT_EQ(&game::RunServices().Get<game::InputState>(), &game::InputStateOf(*there));

    // Withdrawn from its world, the run is gone for its components and the facades alike.
    game::Detach(second, next.world());
    EXPECT_EQ(next.world().GetServices().Find<game::InputState>(), nullptr);
    EXPECT_EQ(game::RunServices().Find<eng::Engine>(), nullptr) << "no world is running for the facades";
    EXPECT_DEATH(
        {
            eng::Log::SetEchoToStderr(true);
            game::BoundInputState();
        },
        "static facade");
    game::Attach(context, engine->world()); // the first run again, for the first world's teardown
    EXPECT_EQ(game::RunServices().Find<eng::Engine>(), engine.get());
}

TEST_F(GameContextTest, ReachingForAMissingRunStateStopsWithTheCulprit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A world its assembly gave no run state: the error names the object.
    EXPECT_DEATH(
        {
            eng::Log::SetEchoToStderr(true);
            eng::Engine bare(Config());
            Bare* component = bare.world().CreateObject("Sign Post")->AddComponent<Bare>();
            game::InputStateOf(*component);
        },
        "\"Sign Post\".*Attach");
    // A run state that has gone is no longer bound: no facade reads what it left behind.
    EXPECT_DEATH(
        {
            eng::Log::SetEchoToStderr(true);
            {
                game::GameContext gone;
                game::Bind(gone);
            }
            Game::Instance();
        },
        "a static facade");
}

} // namespace
