// Timers, the small helpers and the effect components.
#include "CoreFixture.h"

#include "game/core/AutoRemove.h"
#include "game/core/Localize.h"
#include "game/core/Rotator.h"
#include "game/core/SimpleTimer.h"
#include "game/core/SinglePlayEffect.h"
#include "game/core/Utils.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace {

using game::SimpleTimer;
using game::Utils;

// Advances the engine's clock one frame at a time, as the owner of a timer would see it.
class TimerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        MakeEngine();
    }
    // Runs frames while updating the timer in each; returns the frames in which it fired.
    std::vector<int> Run(SimpleTimer& timer, int frames, int& fired) {
        // `fired` has to be the counter that the timer's own callback raises, since a frame is
        // recorded when the counter differs before and after Update. Frame numbers start again at
        // 1 in each call, so they count from the call and not from the engine's start.
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i) {
            engine->clock().BeginFrame();
            int before = fired;
            timer.Update(eng::Time::deltaTime(services()));
            if (fired != before) at.push_back(i);
        }
        return at;
    }
};

TEST_F(TimerTest, ATimerFiresOnceAfterItsDurationAndOnlyOnceStarted) {
    int fired = 0;
    SimpleTimer timer([&] { ++fired; }, 2);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_TRUE(Run(timer, 60, fired).empty()); // never started
    // The 60 frames before Start count for nothing. A frame is 1/60 s, so 2 s end in the 120th
    // frame after Start, and the 30 frames left of the 150 show that it does not fire again.
    timer.Start();
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(Run(timer, 150, fired), std::vector<int>{120});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.IsActive());

    // Stopping is clearing IsActive: no call.
    timer.Start(1);
    // Half of the 60 frames that one second takes, so the timer is cleared while it is still
    // running. The 120 frames after that would easily have covered the other 30.
    Run(timer, 30, fired);
    timer.SetIsActive(false);
    EXPECT_TRUE(Run(timer, 120, fired).empty());
    EXPECT_EQ(timer.Duration(), 1.0f);
}

TEST_F(TimerTest, ACallbackThatRestartsItsTimerRepeatsItAFullDurationLater) {
    int fired = 0;
    SimpleTimer timer;
    timer.SetDuration(0.25f);
    // Set to true so that the last check passes only if the callback ran and found the timer
    // already inactive. That order is what lets a Start inside the callback last.
    bool activeInCallback = true;
    timer.OnTimerEvent.Add([&] {
        ++fired;
        activeInCallback = timer.IsActive();
        timer.Start();
    });
    timer.Start();
    EXPECT_EQ(Run(timer, 50, fired), (std::vector<int>{15, 30, 45}));
    EXPECT_FALSE(activeInCallback);
}

TEST_F(TimerTest, TwoTimersStartingEachOtherAlternateAndAPauseHoldsThem) {
    std::vector<char> order;
    SimpleTimer on, off;
    // Both timers are declared before either gets its callback, because each lambda refers to the
    // other variable. The assignments replace the values but not the variables, so the references
    // hold.
    on = SimpleTimer([&] { order.push_back('+'), off.Start(); }, 0.1f);
    off = SimpleTimer([&] { order.push_back('-'), on.Start(); }, 0.2f);
    on.Start();
    on.SetTimeToActivate(0.05f); // begin part-way through
    for (int i = 0; i < 36; ++i) {
        engine->clock().BeginFrame();
        on.Update(eng::Time::deltaTime(services()));
        off.Update(eng::Time::deltaTime(services()));
    }
    EXPECT_EQ(order, (std::vector<char>{'+', '-', '+', '-'})); // frames 3, 15, 21 and 33; the next at 39
    // With a time scale of 0 each frame's deltaTime is 0, so the running timer must keep exactly
    // the time it had left, even over 600 frames. One of the two is running at this point, and the
    // same choice is made before and after.
    eng::Time::SetTimeScale(services(), 0);
    float left = on.IsActive() ? on.TimeToActivate() : off.TimeToActivate();
    for (int i = 0; i < 600; ++i) {
        engine->clock().BeginFrame();
        on.Update(eng::Time::deltaTime(services()));
        off.Update(eng::Time::deltaTime(services()));
    }
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(on.IsActive() ? on.TimeToActivate() : off.TimeToActivate(), left);
}

TEST(Utils, TimesReadAsMinutesAndRoundedUpSeconds) {
    game::GameContext context; // the texts are read in the run's language
    game::Bind(context);
    const std::string min = game::Localize("min-short"), sec = game::Localize("sec-short");
    struct Case {
        float time;
        std::string text;
    };
    // Seconds are rounded up after the minutes are split off and do not carry over: 119.5 is 1
    // minute and 59.5 seconds, which reads as 1 and 60. Likewise 3725.5 is 62 minutes (3720) and
    // 5.5 seconds, shown as 6. Negative times and NAN read as zero.
    const Case cases[] = {
        {0, "0" + sec},
        {0.01f, "1" + sec},
        {59.2f, "60" + sec},
        {60, "60" + sec}, // exactly a minute has no minutes part
        {61, "1" + min + "   1" + sec},
        {61.2f, "1" + min + "   2" + sec},
        {119.5f, "1" + min + "   60" + sec},
        {120, "2" + min + "   0" + sec},
        {3725.5f, "62" + min + "   6" + sec},
        {-3, "0" + sec},
        {NAN, "0" + sec},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::IntToTime(c.time), c.text) << c.time;
}

TEST(Utils, AnglesComeIntoZeroTo360) {
    // The range excludes 360 itself. -1e-6 is the hard case: adding 360 to it in float rounds to
    // exactly 360, which has to come out as 0. 1e9 leaves 280 after 2777777 full turns.
    const std::pair<float, float> cases[] = {{-30, 330},       {720, 0},    {360, 0},     {0, 0},
                                             {359.5f, 359.5f}, {-360, 0},   {-1e-6f, 0},  {725, 5},
                                             {-725, 355},      {1e9f, 280}, {INFINITY, 0}};
    for (auto [angle, expected] : cases) {
        float r = Utils::NormalizeAngle360(angle);
        EXPECT_NEAR(r, expected, 1e-3f) << angle;
        EXPECT_GE(r, 0.0f) << angle;
        EXPECT_LT(r, 360.0f) << angle;
    }
}

TEST(Utils, HexColoursParseWithOrWithoutTheirPrefixes) {
    const eng::Color orange(1, 128 / 255.0f, 0, 1);
    for (const char* text : {"FF8000", "#FF8000", "0xFF8000", "#0xff8000", "FF8000AA"})
        EXPECT_EQ(Utils::ParseColor(text), orange) << text;
    EXPECT_EQ(Utils::ParseColor("#000000"), eng::Color(0, 0, 0, 1));
    // The bad texts below warn on purpose, so the echo is off while they are parsed and back on
    // for later tests. The capture still counts one warning for each of the six.
    eng::Log::SetEchoToStderr(false);
    eng::LogCapture log;
    for (const char* text : {"", "#FF80", "0x", "GG8000", "#FF 800", "x0FF8000"}) {
        EXPECT_EQ(Utils::ParseColor(text), eng::Color::White()) << text;
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 6);
    eng::Log::SetEchoToStderr(true);
}

TEST(Utils, TheHeightFactorComparesTheScreenWith16By9) {
    EXPECT_FLOAT_EQ(Utils::HeightFactor(1920, 1080), 1.0f);
    // 1024/768 is 1.333, and divided by 16/9 (1.778) that gives 0.75. A screen of no size gives 1
    // instead of a division by zero.
    EXPECT_NEAR(Utils::HeightFactor(1024, 768), 0.75f, 1e-5f);
    EXPECT_NEAR(Utils::HeightFactor(2520, 1080), 1.3125f, 1e-5f);
    EXPECT_EQ(Utils::HeightFactor(0, 0), 1.0f);
}

class EffectComponentsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        MakeEngine();
    }
};

TEST_F(EffectComponentsTest, AutoRemoveCountsFixedStepsAlsoWhilePaused) {
    auto* o = world().CreateObject("Puff");
    o->AddComponent<game::AutoRemove>()->time = 0.5f;
    eng::Handle<eng::GameObject> puff(o);
    eng::Time::SetTimeScale(services(), 0);
    // Half a second is 30 fixed steps. The object must outlive 29 of them and be gone after 31,
    // and the handle turns false once it is destroyed.
    Frames(29);
    EXPECT_TRUE(puff);
    Frames(2);
    EXPECT_FALSE(puff);
}

TEST_F(EffectComponentsTest, ARotatorTurnsInScaledTimeAndAOneShotEffectRemovesItselfByEvent) {
    auto* spinner = world().CreateObject("Saw");
    spinner->AddComponent<game::Rotator>()->speed = 90;
    Frames(60);
    EXPECT_NEAR(spinner->transform().LocalRotation(), 90.0f, 1e-3f);
    eng::Time::SetTimeScale(services(), 0);
    Frames(60);
    EXPECT_NEAR(spinner->transform().LocalRotation(), 90.0f, 1e-3f);

    auto* spark = world().CreateObject("Spark");
    spark->AddComponent<game::SinglePlayEffect>();
    eng::Handle<eng::GameObject> handle(spark);
    // The event name must match the component's spelling letter for letter. The object is checked
    // one frame after the event.
    EXPECT_EQ(eng::SendOp(spark, "OnCompleate"), 1);
    Frames(1);
    EXPECT_FALSE(handle);
}

} // namespace
