// Hit points, death once, healing that never revives, the display's fraction, and a playable character's
// invulnerability counted in game time.
#include "ActorsFixture.h"

#include "TestDoubles.h"
#include "engine/core/Time.h"

#include "game/actors/Player.h"

#include <vector>

namespace {

using game::Destroyable;
using game::Player;

// Only the hit points are set; the descriptor's other fields keep their defaults.
Player MakePlayer(int hp) {
    game::PlayerSO so;
    so.hp = hp;
    return Player(so);
}

// Each case starts from a fresh Destroyable with 20 hit points. For the capped heal {8, -3, -50}:
// 20 - 8 = 12, then 15, then 65 cut to 20. For {25, -7}: 0 and dead, then 7 and still dead.
TEST(DestroyableTest, HitsHealsAndDeathFollowTheRules) {
    struct Case {
        const char* name;
        std::vector<int> hits; // positive: a hit of that much; negative: a heal
        bool kill;             // Die() after the hits
        int hp;
        bool alive;
        int deaths;
    };
    const Case cases[] = {
        {"a hit equal to the hit points kills", {20}, false, 0, false, 1},
        {"an overkill reads 0 and dies once", {15, 30}, false, 0, false, 1},
        {"hits and kills after death change nothing", {20, 5, 5}, true, 0, false, 1},
        {"healing is capped at the maximum", {8, -3, -50}, false, 20, true, 0},
        {"healing the dead raises hit points but never revives", {25, -7}, false, 7, false, 1},
        {"a kill at full hit points", {}, true, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Destroyable d(20);
        int deaths = 0;
        // Deaths are counted apart from IsAlive() because a second notification would leave the
        // hit points and the flag unchanged.
        d.OnDie.Add([&] { ++deaths; });
        for (int h : c.hits) {
            if (h >= 0)
                d.Hit(h);
            else
                d.Heal(-h);
        }
        // After a fatal hit this must not raise the count to 2; in the case without hits it is the
        // only cause of death.
        if (c.kill) d.Die();
        EXPECT_EQ(d.HP(), c.hp);
        EXPECT_EQ(d.IsAlive(), c.alive);
        EXPECT_EQ(deaths, c.deaths);
    }
}

// After the hit 12 of 20 are left; the new maximum gives 30, not 12 or 22.
TEST(DestroyableTest, SetMaxHPIsAFullHealToTheNewMaximum) {
    Destroyable d(20);
    d.Hit(8);
    EXPECT_FALSE(d.IsMaxHP());
    d.SetMaxHP(30);
    EXPECT_EQ(d.HP(), 30);
    EXPECT_EQ(d.MaxHP(), 30);
    EXPECT_TRUE(d.IsMaxHP());
}

class HitPointsTest : public ActorsTest {
protected:
    // Frames with the character controller's per-frame call to the countdown.
    void Run(Player& p, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame runs first, so the countdown is given that frame's own delta time, which a
            // time scale of 0 holds still.
            engine->RunFrame();
            p.Update(eng::Time::deltaTime(services()));
        }
    }
};

// The first value comes from attaching the display after a hit: 15 / 20 = 0.75. Then 10 / 20, 12 /
// 20 and 0 follow, one for each change.
TEST_F(HitPointsTest, TheDisplayIsToldTheFractionAtOnceAndAfterEveryChange) {
    auto* bar = world().CreateObject("Bar")->AddComponent<HPBarSpy>();
    Destroyable d(20);
    d.Hit(5);
    d.SetUIHPBar(bar);
    d.Hit(5);
    d.Heal(2);
    d.Die();
    EXPECT_EQ(bar->seen, (std::vector<float>{0.75f, 0.5f, 0.6f, 0.0f}));
    // A display that went with its scene is simply no longer told.
    world().Destroy(bar->gameObject());
    Frames(1);
    d.Heal(3);
    EXPECT_EQ(d.UIHPBar(), nullptr);
}

TEST_F(HitPointsTest, AHitMakesThePlayerInvulnerableForOneAndAHalfSecondsOfGameTime) {
    Player p = MakePlayer(20);
    std::vector<bool> told;
    p.InvulnerabilityUpdate.Add([&](bool inv) { told.push_back(inv); });
    p.Hit(5);
    EXPECT_EQ(p.HP(), 15);
    EXPECT_EQ(told, std::vector<bool>{true});

    // A paused game holds the countdown, however long the pause.
    eng::Time::SetTimeScale(services(), 0);
    // Five seconds would outlast the 1.5 s more than three times over if real time counted.
    Run(p, Seconds(5));
    p.Hit(5);
    eng::Time::SetTimeScale(services(), 1);
    // This stops one frame short of the end, 89 of 90 frames at 60 a second, so the next hit must
    // still be refused.
    Run(p, Seconds(1.5f) - 1);
    p.Hit(5);
    EXPECT_EQ(p.HP(), 15) << "every hit within 1.5 s of game time is ignored";
    EXPECT_EQ(told, std::vector<bool>{true});

    // The last frame ends it. Had one of the refused hits restarted the countdown, no false would
    // arrive here.
    Run(p, 1);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    p.Hit(5);
    EXPECT_EQ(p.HP(), 10);
}

// Two seconds are longer than the usual 1.5 s, so a countdown started by mistake would have
// reported both its start and its end by then.
TEST_F(HitPointsTest, AFatalHitStartsNoInvulnerability) {
    Player p = MakePlayer(20);
    std::vector<bool> told;
    int deaths = 0;
    p.InvulnerabilityUpdate.Add([&](bool inv) { told.push_back(inv); });
    p.OnDie.Add([&] { ++deaths; });
    p.Hit(20);
    Run(p, Seconds(2));
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(p.IsAlive());
    EXPECT_EQ(deaths, 1);
}

// A time of 0 means no limit, not an immediate end: ten seconds later the hit is still refused.
TEST_F(HitPointsTest, AnInvulnerabilityWithNoTimeLastsUntilCleared) {
    Player p = MakePlayer(20);
    std::vector<bool> told;
    p.InvulnerabilityUpdate.Add([&](bool inv) { told.push_back(inv); });
    p.SetIvulnerability(true, 0);
    Run(p, Seconds(10));
    p.Hit(5);
    EXPECT_EQ(p.HP(), 20);
    p.SetIvulnerability(false, 0);
    p.Hit(5);
    EXPECT_EQ(p.HP(), 15);
    // The accepted hit starts the usual invulnerability again.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

} // namespace
