// The play statistics behind five achievements and the thresholds at which they are reached.
#include "AchievementsFixture.h"

#include "game/achievements/AchievementsMonitor.h"

#include "engine/core/GameObject.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include <cmath>

namespace {

using game::Achievements;
using game::AchievementsSave;
using Monitor = game::AchievementsMonitor;

// The tests feed the play statistics by hand: they call the monitor's event methods, pass time to
// it through Update, and then ask Achievements whether the key was reached. The monitor's counters
// and the list of reached keys are separate state, so the table tests clear the list before each
// case, and where old counts would carry over they reset the counters too. Time normally advances
// in steps of FRAME without running the engine; only the pause test takes its step from the
// engine's clock.
constexpr float FRAME = 1.0f / 60.0f;

class MonitorTest : public AchievementsTest {
protected:
    // Boot comes after the base SetUp because it loads the scenes written there. It also loads
    // slot 0, without which IsReached answers false whatever was recorded.
    void SetUp() override {
        AchievementsTest::SetUp();
        Boot();
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.7 s gives 42 frames even if
    // the float product falls just below 42. Zero seconds runs no frame.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i)
            Monitor::Update(FRAME);
    }
};

// Bullet outcomes in order: 'h' hits an enemy, 'w' touches anything else.
struct ShotsCase {
    const char* shots;
    bool sniper;
};

TEST_F(MonitorTest, TenHitsInARowMakeASniper) {
    // The third row has 18 hits in all but no more than nine in a row, so a miss has to restart
    // the count. The last row shows that an early miss does not spoil a later run of ten.
    const ShotsCase cases[] = {
        {"hhhhhhhhh", false},
        {"hhhhhhhhhh", true},
        {"hhhhhhhhhwhhhhhhhhh", false},
        {"whhhhhhhhhh", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shots);
        // A key once reached stays reached, so a true row would leak into the next row without
        // this.
        ForgetReached();
        Monitor::Reset();
        for (const char* s = c.shots; *s; ++s)
            Monitor::OnBulletTriggered(*s == 'h');
        EXPECT_EQ(Achievements::IsReached("GORVAN_SNIPER"), c.sniper);
    }
}

struct FastShootCase {
    float gap; // seconds between shots
    int shots;
    bool reached;
};

TEST_F(MonitorTest, TwentyShotsWithinTwelveSecondsAreFast) {
    // Twenty shots 0.5 s apart span 19 gaps, 9.5 s, which fits in twelve. At 0.7 s the same 19
    // gaps take 13.3 s, so twenty shots are never held together, however many follow.
    const FastShootCase cases[] = {
        {0.5f, 20, true},
        {0.5f, 19, false},
        {0.7f, 40, false}, // older shots expire before the twentieth
        {0.0f, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        ForgetReached();
        Monitor::Reset();
        for (int i = 0; i < c.shots; ++i) {
            if (i > 0) Run(c.gap);
            Monitor::GorvanShot();
        }
        EXPECT_EQ(Achievements::IsReached("GORVAN_FAST_SHOOT"), c.reached);
    }
}

TEST_F(MonitorTest, ExpiredShotsLeaveFromTheFront) {
    Monitor::GorvanShot();
    Run(6);
    Monitor::GorvanShot();
    Run(6.5f);
    // Each entry is the time a shot has left. After 12.5 s the first shot is gone, and the second,
    // fired 6.5 s ago, has 12 - 6.5 = 5.5 s left.
    ASSERT_EQ(Monitor::Counters().gorvanShotCounters->size(), 1u);
    EXPECT_NEAR(Monitor::Counters().gorvanShotCounters->front(), 5.5f, 0.01f);
}

TEST_F(MonitorTest, NineBulletsInOneLevelMakeQuinbit) {
    for (int i = 0; i < 8; ++i)
        Monitor::OnPlayerCatcheBullet();
    // Sixteen catches over two levels must not add up; the ninth after the reset is what counts.
    Monitor::Reset(); // the next level
    for (int i = 0; i < 8; ++i)
        Monitor::OnPlayerCatcheBullet();
    EXPECT_FALSE(Achievements::IsReached("QUINBIT"));
    Monitor::OnPlayerCatcheBullet();
    EXPECT_TRUE(Achievements::IsReached("QUINBIT"));
}

struct SleepCase {
    const char* name;
    std::vector<float> sleeps; // lengths of separate sleeps, seconds
    bool reached;
};

TEST_F(MonitorTest, OnlyOneUnbrokenSleepOfTenSecondsCounts) {
    // In the first row the sleeps total 18 s, so the duration has to start again at each sleep.
    // The last row runs 594 frames, six short of ten seconds.
    const SleepCase cases[] = {
        {"nine, wake, nine", {9, 9}, false},
        {"ten", {10}, true},
        {"just under ten", {9.9f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetReached();
        for (float s : c.sleeps) {
            Monitor::DrubekSetSleep(true);
            Run(s);
            Monitor::DrubekSetSleep(false);
            Run(1);
        }
        EXPECT_EQ(Achievements::IsReached("DRUBEK_SLEEP_LONG"), c.reached);
    }
}

TEST_F(MonitorTest, PausedFramesDoNotLengthenASleep) {
    Monitor::DrubekSetSleep(true);
    engine->RunFrame(); // the frame clock at time scale 1
    Monitor::Update(eng::Time::deltaTime(services()));
    EXPECT_NEAR(Monitor::Counters().drubekgSlipDuration, FRAME, 1e-5f);
    eng::Time::SetTimeScale(services(), 0);
    engine->RunFrame();
    Monitor::Update(eng::Time::deltaTime(services()));
    // The scale goes back to 1 before the check, so a failed expectation cannot leave the clock
    // stopped.
    eng::Time::SetTimeScale(services(), 1);
    EXPECT_NEAR(Monitor::Counters().drubekgSlipDuration, FRAME, 1e-5f);
}

// Drubek's angle frame by frame during one sleep.
struct RollCase {
    const char* name;
    std::vector<float> angles;
    float rolling;
    bool flip;
};

TEST_F(MonitorTest, NetRotationDuringOneSleepMakesAFlip) {
    // Ninety steps of 10 degrees make 900. The angles wrap, so the step from 350 to 0 has to count
    // as +10, not -350.
    std::vector<float> twoAndAHalfTurns;
    for (int i = 1; i <= 90; ++i)
        twoAndAHalfTurns.push_back(std::fmod(i * 10.0f, 360.0f));
    std::vector<float> backAndForth;
    for (int i = 0; i < 50; ++i) {
        backAndForth.push_back(170);
        backAndForth.push_back(0);
    }
    // Each frame's change is taken the short way round: 190 reads as -170. The sum is signed, so
    // +170 and -170 repeated fifty times end at 0.
    const RollCase cases[] = {
        {"two and a half turns", twoAndAHalfTurns, 900, true},
        {"170 in one frame", {170}, 170, false},
        {"190 in one frame", {190}, -170, false},
        {"back and forth cancels out", backAndForth, 0, false},
    };
    auto* d = engine->world().CreateObject("Drubek");
    Monitor::Counters().drubek = d;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetReached();
        // The first row ends at 180 degrees. Without this the next row's 170 would be measured
        // from there and give -10.
        d->transform().SetRotation(0);
        Monitor::DrubekSetSleep(true);
        for (float a : c.angles) {
            d->transform().SetRotation(a);
            Monitor::Update(FRAME);
        }
        // Read before the wake-up below, while the total still belongs to this sleep.
        EXPECT_NEAR(Monitor::Counters().rollingValue, c.rolling, 0.01f);
        EXPECT_EQ(Achievements::IsReached("DRUBEK_FLIP"), c.flip);
        Monitor::DrubekSetSleep(false);
    }
}

TEST_F(MonitorTest, WithoutDrubekASleepStillCountsTime) {
    Monitor::DrubekSetSleep(true);
    Run(10);
    EXPECT_TRUE(Achievements::IsReached("DRUBEK_SLEEP_LONG"));
    EXPECT_FALSE(Achievements::IsReached("DRUBEK_FLIP"));
}

} // namespace
