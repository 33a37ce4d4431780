// The window's clock: 60 steps a second whatever the display's rate, a capped catch-up after a stall, and a
// scripted run that ends the same on a fast display, a slow one and headless.
#include "host/FramePacer.h"
#include "host/GameHost.h"

#include "engine/core/Log.h"
#include "game/run/RunHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using host::FramePacer;

TEST(FramePacer, StepsAtSixtyHertzWhateverTheDisplaysRate) {
    struct Case {
        const char* name;
        std::vector<double> frameSeconds; // repeated for ten seconds of real time
        int fewestPerFrame, mostPerFrame;
    };
    const std::vector<Case> cases = {
        {"144 Hz", {1.0 / 144}, 0, 1},
        {"30 Hz", {1.0 / 30}, 2, 2},
        {"60 Hz", {1.0 / 60}, 1, 1},
        // vsync at 60 Hz wobbles; each drawn frame still holds exactly one step
        {"60 Hz with jitter", {0.0155, 0.0178, 0.0162, 0.0172}, 1, 1},
        {"240 Hz", {1.0 / 240}, 0, 1},
        {"45 Hz", {1.0 / 45}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        double real = 0;
        int steps = 0, fewest = 1000, most = 0;
        for (size_t i = 0; real < 10.0 - 1e-9; ++i) {
            const double dt = c.frameSeconds[i % c.frameSeconds.size()];
            real += dt;
            const int now = pacer.Advance(dt);
            steps += now;
            // The first frame shows the first step at once, and stands apart from the steady rate.
            if (i == 0) continue;
            fewest = std::min(fewest, now);
            most = std::max(most, now);
        }
        EXPECT_NEAR(steps, 600, 1) << "ten seconds of real time";
        EXPECT_EQ(fewest, c.fewestPerFrame);
        EXPECT_EQ(most, c.mostPerFrame);
    }
}

TEST(FramePacer, AStallCatchesUpAFewStepsAndDropsTheRest) {
    FramePacer pacer;
    EXPECT_EQ(pacer.Advance(0), 1); // the first frame
    EXPECT_EQ(pacer.Advance(2.0), FramePacer::MAX_CATCH_UP);
    // The two seconds owed are gone: the next frame runs on the usual rate, not another burst.
    EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
    EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
}

TEST(FramePacer, ABackwardsOrBrokenTimeRunsNothing) {
    FramePacer pacer;
    pacer.Advance(0);
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(pacer.Advance(bad), 0) << bad;
        EXPECT_LT(pacer.Pending(), FramePacer::STEP_SECONDS);
    }
    EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
}

// A recorded way through a level, played as the app plays it headless (one step a frame) and as a window on
// a fake display of the given rate; the run ends when the level is completed or after 40 s of steps.
nlohmann::ordered_json Play(double displayHz) {
    host::HostOptions options;
    options.assetsRoot = HOGFRONT_TEST_ASSETS;
    options.audioMode = eng::AudioMode::Silent;
    options.launch.level = "level-combat-test";
    host::GameHost run(options);
    EXPECT_TRUE(run.PlayScriptFile(std::string(HOGFRONT_TESTS_DIR) + "/play/level-combat-test.input"));
    EXPECT_TRUE(run.Start());
    auto done = [&] { return game::StatusValue("completed") == true || run.FramesRun() >= 40 * 60; };
    int displayFrames = 0;
    while (!done()) {
        if (displayHz == 0)
            EXPECT_TRUE(run.RunFrame());
        else
            EXPECT_TRUE(run.RunDisplayFrame(1.0 / displayHz, done));
        ++displayFrames;
    }
    nlohmann::ordered_json summary = run.Summary();
    summary["displayFrames"] = displayFrames;
    return summary;
}

TEST(FramePacer, AScriptedRunEndsTheSameAtAnyDisplayRate) {
    eng::Log::SetEchoToStderr(false);
    nlohmann::ordered_json headless = Play(0);
    ASSERT_EQ(headless["completed"], true) << headless.dump();
    const auto steps = headless["frames"].get<std::int64_t>();
    for (double hz : {144.0, 30.0}) {
        SCOPED_TRACE(std::to_string(hz) + " Hz");
        nlohmann::ordered_json window = Play(hz);
        // The display's rate changes how many frames are drawn, and nothing of the game.
        const auto drawn = window["displayFrames"].get<double>();
        if (hz > 0) {
            EXPECT_NEAR(drawn, static_cast<double>(steps) * hz / 60.0, 2.0 + hz / 60.0);
        }
        window.erase("displayFrames");
        headless.erase("displayFrames");
        EXPECT_EQ(window.dump(), headless.dump());
    }
    eng::Log::SetEchoToStderr(true);
}

} // namespace
