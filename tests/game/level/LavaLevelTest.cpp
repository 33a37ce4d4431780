// The rising lava: the speed curve at any frame rate (the wait, the five-second build-up, the full rate of
// speed / 0.02 units a second), and in a scene the camera taken from the hero and raised on the pixel grid,
// the lava four units below it, everything frozen while the game is paused, and no camera an error, not a
// crash.
#include "game/actors/ActorsFixture.h"

#include "game/core/Game.h"
#include "game/level/CameraController.h"
#include "game/level/LavaGauge.h"
#include "game/level/LavaLevel.h"
#include "game/level/LevelController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using game::LavaLevel;

// The height the rise's curve reaches after `seconds`: nothing for the first second, then a factor growing
// linearly to 1 over five seconds (its integral), then the full rate; in units of progress.
float Expected(float seconds) {
    // Progress per second at full rate. It leaves the level's speed out, so a height is the start
    // height plus the speed times this curve.
    const float rate = 1 / LavaLevel::STEP;
    if (seconds <= 1) return 0;
    if (seconds <= 6) {
        // The factor at this moment. Growing in a straight line from 0, it averages half of itself
        // over the time since the first second: at 3.5 s it is 0.5, and the progress is 0.5 * 0.5
        // * 2.5 = 0.625 of a second's full rise.
        const float f = (seconds - 1) / LavaLevel::RAMP_TIME;
        return rate * 0.5f * f * (seconds - 1);
    }
    // The build-up is worth half its length, 2.5 seconds of full rise, which is also what the
    // branch above gives at 6 s, so the curve has no step there.
    return rate * (0.5f * LavaLevel::RAMP_TIME + (seconds - 6));
}

TEST(LavaCurveTest, TheRiseWaitsBuildsUpAndRunsAtFullRateWhateverTheFrameRate) {
    struct Case {
        float hz;
        float tolerance; // one frame's worth of rise at full rate, and a little
    };
    // The tolerance follows the length of a frame: at 50 units of progress a second, one frame is
    // 0.83 at 60 Hz, 1.67 at 30 Hz and 0.35 at 144 Hz.
    for (const Case& c : {Case{60, 1.0f}, Case{50, 1.1f}, Case{30, 1.8f}, Case{144, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.hz) + " Hz");
        LavaLevel lava;
        const float dt = 1 / c.hz;
        // Not reset between the checkpoints: the same lava runs on, and the inner loop adds just
        // the frames missing up to the next one.
        int frame = 0;
        for (float at : {0.5f, 1.0f, 3.5f, 6.0f, 10.0f}) {
            SCOPED_TRACE("at " + std::to_string(at) + " s");
            const int until = static_cast<int>(std::lround(at * c.hz));
            for (; frame < until; ++frame)
                lava.Advance(dt);
            // No frame of slack up to the end of the first second: there the progress has to be
            // practically zero, so a rise that starts early fails.
            EXPECT_NEAR(lava.progress, Expected(at), c.tolerance * (at <= 1 ? 0.0f : 1.0f) + 1e-3f);
        }
        EXPECT_FLOAT_EQ(lava.speedFactor, 1) << "and it never grows past 1";
    }
}

class LavaLevelTest : public ActorsTest {
protected:
    game::CameraController* Camera() {
        eng::GameObject* o = world().CreateObject("Camera");
        // Away from the column and start height that Level sets, so a camera the climb never took
        // over would be noticed.
        o->transform().SetPosition(eng::Vec3{3, 2, -10});
        return o->AddComponent<game::CameraController>();
    }
    // Keeps the lava object in the fixture as well, where the tests read its position. Another
    // call replaces that pointer, so it stands for the latest level made.
    LavaLevel* Level(float speed) {
        lava = world().CreateObject("Lava");
        auto* l = world().CreateObject("Lava level")->AddComponent<LavaLevel>();
        l->lava = lava;
        l->speed = speed;
        l->centreX = 10;
        l->startHeight = 6;
        return l;
    }
    eng::GameObject* lava = nullptr;
};

TEST_F(LavaLevelTest, TheCameraClimbsOnThePixelGridWithTheLavaFourUnitsBelowAndStopsWhilePaused) {
    // The pause further down goes through this component, so it has to be in the world along with
    // the lava level.
    game::Game* g = world().CreateObject("Game flow")->AddComponent<game::Game>();
    game::CameraController* cam = Camera();
    eng::GameObject* hero = world().CreateObject("Hero");
    // The camera follows the hero first; otherwise the missing target below would prove nothing.
    cam->SetTarget(&hero->transform());
    LavaLevel* level = Level(0.01f);
    Frames(Seconds(8));
    EXPECT_EQ(cam->Target(), nullptr) << "the climb takes the camera from the hero";
    const eng::Vec3 at = cam->transform().Position();
    EXPECT_FLOAT_EQ(at.x, 10);
    EXPECT_FLOAT_EQ(at.z, -10) << "its own depth";
    EXPECT_FLOAT_EQ(at.y, game::CameraController::Snap(level->Height())) << "on the 1/32 grid";
    // After 8 s the curve gives 50 * (2.5 + 2) = 225, so the height is 6 + 0.01 * 225 = 8.25. The
    // tolerance covers a frame of rise, about 0.008, and the snapping, at most 1/64.
    EXPECT_NEAR(at.y, 6 + 0.01f * Expected(8), 0.05f);
    EXPECT_FLOAT_EQ(lava->transform().Position().x, 10);
    // Measured from the camera's snapped height, not from the exact one, so the lava moves in the
    // same steps and does not jitter against the view.
    EXPECT_FLOAT_EQ(lava->transform().Position().y, at.y - LavaLevel::LAVA_BELOW);
    EXPECT_FLOAT_EQ(lava->transform().Position().z, 0);

    g->Pause(true);
    const float progress = level->progress;
    const float factor = level->speedFactor;
    Frames(Seconds(2));
    EXPECT_FLOAT_EQ(level->progress, progress) << "paused: nothing rises";
    EXPECT_FLOAT_EQ(cam->transform().Position().y, at.y);
    g->Pause(false);
    Frames(1);
    // By 8 s the factor has reached 1. Had the pause started the wait and the build-up afresh, it
    // would be back near 0.
    EXPECT_FLOAT_EQ(level->speedFactor, factor) << "it goes on from where it stood";
    EXPECT_GT(level->progress, progress);
}

TEST_F(LavaLevelTest, AHeroAheadOfTheRisePullsItUpWhenTheLevelAsksForIt) {
    struct Case {
        float keepInView;
        bool pulled;
    };
    for (const Case& c : {Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE("keepInView " + std::to_string(c.keepInView));
        game::CameraController* cam = Camera();
        LavaLevel* level = Level(0.01f);
        level->keepInView = c.keepInView;
        eng::GameObject* hero = world().CreateObject("Hero");
        hero->SetTag("Player");
        hero->transform().SetPosition(eng::Vec3{10, 20, 0});
        // Half a second lies inside the wait of one second, so the rise itself adds nothing and a
        // change of height can only come from the pull.
        Frames(Seconds(0.5f));
        const float y = cam->transform().Position().y;
        if (c.pulled) {
            // The hero at 20 with 3 units to keep in view puts the camera at 17, give or take a
            // grid step.
            EXPECT_NEAR(y, 20 - 3, 1.0f / 32) << "the hero three units above the centre, not higher";
            // Now well below the camera. Following him down would lower the lava with it, so the
            // height already gained has to stay.
            hero->transform().SetPosition(eng::Vec3{10, 4, 0});
            Frames(Seconds(0.5f));
            EXPECT_GE(cam->transform().Position().y, y) << "a hero falling back never lowers it";
        } else {
            EXPECT_FLOAT_EQ(y, 6) << "the rise alone: still waiting";
        }
        EXPECT_FLOAT_EQ(lava->transform().Position().y,
                        cam->transform().Position().y - LavaLevel::LAVA_BELOW);
        // Clears this case's camera, hero and lava level away, so that the next case finds its own
        // and not the old ones.
        for (eng::GameObject* o : world().Objects())
            if (o->Name() != "Game") world().Destroy(o);
        Frames(1);
    }
}

TEST_F(LavaLevelTest, OnceTheAttemptHasEndedCameraAndLavaStayWhereTheyAre) {
    game::CameraController* cam = Camera();
    LavaLevel* level = Level(0.01f);
    // A level controller that never starts (its object is off), standing for the level up now.
    eng::GameObject* holder = world().CreateObject("Level");
    holder->SetActive(false);
    auto* controller = holder->AddComponent<game::LevelController>();
    // Put into the context by hand because a controller on an inactive object does not start and
    // so would not announce itself.
    context.level.controller = controller;
    // Past the wait and the build-up, so camera and lava are moving at full rate, about 1.75 units
    // up, when the attempt ends.
    Frames(Seconds(7));
    const float y = cam->transform().Position().y;
    const float lavaY = lava->transform().Position().y;
    EXPECT_GT(y, 6) << "rising while the attempt runs";
    // Set directly, without a death or an emblem: the flag alone has to stop the climb.
    controller->isAlreadyComplete = true;
    Frames(Seconds(2));
    EXPECT_FLOAT_EQ(cam->transform().Position().y, y);
    EXPECT_FLOAT_EQ(lava->transform().Position().y, lavaY);
    EXPECT_EQ(cam->Target(), nullptr) << "and the camera still follows no one";
    EXPECT_GT(level->progress, 0);
}

TEST_F(LavaLevelTest, WithNoCameraNothingMovesAndTheErrorIsSaidOnce) {
    eng::LogCapture log;
    LavaLevel* level = Level(1);
    lava->transform().SetPosition(eng::Vec3{1, 2, 0});
    // Many frames run without a camera, so an error said in each of them would be counted far more
    // than once. The time spent waiting also must not build up progress.
    Frames(Seconds(3));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no camera controller"));
    EXPECT_FLOAT_EQ(level->progress, 0);
    EXPECT_FLOAT_EQ(lava->transform().Position().y, 2);
    Camera();
    Frames(Seconds(3));
    EXPECT_GT(level->progress, 0) << "a camera found later starts the climb";
}

TEST_F(LavaLevelTest, TheGaugeBoxStandsOnlyWhileThereIsAHeroToMeasure) {
    // There is no camera here, so the level leaves the lava where the next line puts it and the
    // distance measured below stays fixed.
    Level(0.01f);
    lava->transform().SetPosition(eng::Vec3{10, 2, 0});
    eng::GameObject* holder = world().CreateObject("Gauge");
    eng::GameObject* box = world().CreateObject("Panel");
    // The gauge sits on the holder and the box below it. Were it on the box, switching the box off
    // would switch off the gauge too, and it could not bring the box back.
    box->transform().SetParent(&holder->transform());
    eng::GameObject* label = world().CreateObject("Distance");
    label->transform().SetParent(&box->transform());
    auto* gauge = holder->AddComponent<game::LavaGauge>();
    gauge->lava = lava;
    gauge->text = label->AddComponent<eng::Text>();
    gauge->panel = box;
    Frames(1);
    EXPECT_FALSE(box->ActiveSelf()) << "no hero yet (the choice, a scene): no empty box";
    eng::GameObject* hero = world().CreateObject("Hero");
    hero->SetTag("Player");
    hero->transform().SetPosition(eng::Vec3{10, 9.5f, 0});
    Frames(1);
    EXPECT_TRUE(box->ActiveSelf());
    // The hero at 9.5 over the lava at 2 is a distance of 7.5.
    EXPECT_EQ(label->GetComponent<eng::Text>()->ShownText(), game::LavaGauge::Label(7.5f));
    hero->SetActive(false); // a scene switches the hero off
    Frames(1);
    EXPECT_FALSE(box->ActiveSelf());
    hero->SetActive(true);
    Frames(1);
    EXPECT_TRUE(box->ActiveSelf()) << "and it comes back with him";
}

TEST(LavaGaugeTest, TheGaugeShowsWholeUnitsAndNeverANegativeDistance) {
    // The fraction is cut off, not rounded: 7.9 shows 7, so the gauge does not promise more room
    // than there is. A hero below the lava's height gives a negative distance, which shows as 0.
    EXPECT_EQ(game::LavaGauge::Label(7.9f), "\xE2\x96\xBC 7");
    EXPECT_EQ(game::LavaGauge::Label(0.2f), "\xE2\x96\xBC 0");
    EXPECT_EQ(game::LavaGauge::Label(-3), "\xE2\x96\xBC 0");
}

} // namespace
