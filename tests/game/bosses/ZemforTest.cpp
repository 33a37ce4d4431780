// Zemfor, his launchers, their rockets and the sliding platforms, in real scenes from the real templates: his
// cycle driven by his animation data (the telegraph, the charge of chargeTime that a repeated call does not
// prolong, the volley along his points, the vanishing and hiding), a hit at any point sending him away, the
// clone's fifth of the damage, the killing hit's "Death", his doubled hit points in a later stage; the
// rockets' blast at the contact point on the default layer, hurting heroes too, their smoke and their end; a
// launcher that fires once per load; a platform that starts from its own place.
#include "game/bosses/BossFixture.h"

#include "game/achievements/Achievements.h"
#include "game/actors/BaseBullet.h"
#include "game/actors/Enemy.h"
#include "game/actors/Player.h"
#include "game/bosses/NaziRocket.h"
#include "game/bosses/RocketLauncher.h"
#include "game/bosses/Zemfor.h"
#include "game/bosses/ZemforButtonPlatform.h"
#include "game/core/Game.h"
#include "game/enemies/CloneExpolosion.h"
#include "game/enemies/Explosion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::Zemfor;
using Phase = game::Zemfor::Phase;

// Adds the sending out, the waiting and the looking that the Zemfor tests share. It keeps no state
// of its own, so a test that goes through several cases must clear the world between them.
class ZemforTest : public BossFixture {
protected:
    // Zemfor from his template standing at x, hidden as his level leaves him at its start.
    Zemfor* Boss(float x = 0) {
        eng::GameObject* o = eng::Instantiate(services(), "Enemies/Zemfor", eng::Vec3{x, 0.02f, 0});
        if (!o) return nullptr;
        auto* boss = o->GetComponent<Zemfor>();
        // He is hidden only after these frames, so Hide() acts on a boss that has already started.
        Frames(2);
        boss->Hide();
        return boss;
    }
    // Frames until `done` holds, at most `limit`; the frames it took, or -1 if it never did.
    template <class F> int Until(F done, int limit) {
        // The count is 0 if the condition already holds and may equal the limit if it comes true
        // on the last frame. Since 0 is a success, callers compare with >= 0 and do not use the
        // result as a bool.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frames(1);
        }
        return done() ? limit : -1;
    }
    int UntilPhase(Zemfor* z, Phase p, float seconds) {
        return Until([&] { return z->CurrentPhase() == p; }, Seconds(seconds));
    }
    // A body that is not simulated takes no part in collisions, so this tells whether he can be
    // touched, whatever is drawn.
    static bool Solid(Zemfor* z) { return z->gameObject()->GetComponent<eng::Rigidbody2D>()->Simulated(); }
    static std::string State(Zemfor* z) { return z->Animator()->CurrentState(); }
    static bool Glowing(Zemfor* z) {
        auto* glow = z->transform().Find("Glow")->gameObject()->GetComponent<eng::SpriteRenderer>();
        // Asks for the renderer's own switch, not for whether the Glow object is active.
        return glow->eng::Component::Enabled();
    }
    std::vector<game::BaseBullet*> Fireballs() {
        std::vector<game::BaseBullet*> out;
        // Objects are found by name, and those already marked for destruction are left out, as
        // they can still be in the list until they are removed.
        for (eng::GameObject* o : world().Objects())
            if (o->Name() == "Fireball" && !o->IsMarkedForDestroy())
                out.push_back(o->GetComponent<game::BaseBullet>());
        return out;
    }
    void Record(int stage) {
        game::Game* g = world().CreateObject("Game flow")->AddComponent<game::Game>();
        Frames(1);
        g->PlayerData().NewGame(0);
        g->PlayerData().SaveData()->stage = stage;
    }
    // Sends him out and waits until he stands there, solid.
    void Present(Zemfor* z) {
        // Despite its name this waits for Phase::Charging, not Phase::Present. ASSERT_GE needs a
        // void function, and a failure leaves only this helper and not the test that called it.
        z->StartCycle();
        ASSERT_GE(UntilPhase(z, Phase::Charging, 2), 0);
    }
};

// --- the cycle --------------------------------------------------------------------------------------------

TEST_F(ZemforTest, HisAnimationCarriesHimFromTheTelegraphThroughTheVolleyToHiding) {
    Zemfor* z = Boss();
    ASSERT_NE(z, nullptr);
    EXPECT_FALSE(z->IsVisible()) << "hidden at the start";
    EXPECT_FALSE(Solid(z));

    z->StartCycle();
    EXPECT_EQ(z->CurrentPhase(), Phase::Appearing);
    EXPECT_TRUE(z->IsVisible()) << "the column of fire shows where he comes";
    EXPECT_FALSE(Solid(z));
    EXPECT_FALSE(z->IsActive()) << "no contact damage while he is only a warning";
    Frames(1);
    EXPECT_EQ(State(z), "Spawn");

    // Starts counting one frame after StartCycle(), so the warning lasts one frame longer than the
    // number says. The upper bound shows that the clip moved him on, since the timeout would have
    // taken longer.
    const int appear = UntilPhase(z, Phase::Charging, 2);
    ASSERT_GE(appear, Seconds(1)) << "a second of warning first";
    EXPECT_LT(appear, Seconds(Zemfor::ANIMATION_TIMEOUT)) << "called by the clip, not by the timeout";
    EXPECT_TRUE(Solid(z));
    EXPECT_TRUE(z->IsActive());
    Frames(1);
    EXPECT_TRUE(Glowing(z)) << "he glows while he charges";

    // The charge clip loops and calls OnCharge on every loop; the throw still comes chargeTime after the
    // first.
    const int charge = UntilPhase(z, Phase::Throwing, z->chargeTime + 1);
    // The frame run for the glow check is already part of the charge, so the count comes out about
    // one short; the tolerance of 2 covers it.
    EXPECT_NEAR(charge, Seconds(z->chargeTime), 2);
    // Fails only if he glows outside the charge. As he is in Throwing by now, it demands that the
    // glow is off.
    EXPECT_FALSE(Glowing(z) && z->CurrentPhase() != Phase::Charging);
    // The idle time starts with the throw, so a running idle timer means the volley is already out
    // and can be counted.
    ASSERT_GE(Until([&] { return z->IdleTimer().IsActive(); }, Seconds(1)), 0) << "the throw's frame";

    const std::vector<game::BaseBullet*> volley = Fireballs();
    ASSERT_EQ(volley.size(), z->fireballPoints.size()) << "one fireball from each point";
    for (std::size_t i = 0; i < volley.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        // A point's rotation is its heading in degrees: 0 gives the direction (1, 0) and 90 gives
        // (0, 1).
        const float theta = z->fireballPoints[i]->transform().Rotation() * eng::DEG2RAD;
        // The bullets fly in creation order; match each to its point's heading.
        bool matched = false;
        // Any bullet may match, so the test does not depend on the order in which the world lists
        // them. The equal counts asserted above keep a missing or extra bullet from slipping
        // through.
        for (game::BaseBullet* b : volley)
            matched |= std::fabs(b->direction.x - std::cos(theta)) < 1e-4f &&
                       std::fabs(b->direction.y - std::sin(theta)) < 1e-4f;
        EXPECT_TRUE(matched);
        EXPECT_EQ(volley[i]->ignoreLayer, z->gameObject()->Layer()) << "they pass him and his kind";
        EXPECT_EQ(volley[i]->damager.Get(), z->gameObject());
    }

    const int idle = UntilPhase(z, Phase::Vanishing, z->idleTime + 1);
    EXPECT_NEAR(idle, Seconds(z->idleTime), 12);
    EXPECT_FALSE(Solid(z));
    EXPECT_FALSE(z->IsActive());
    const int vanish = UntilPhase(z, Phase::Hidden, 2);
    EXPECT_GE(vanish, 0);
    // The timeout is longer than a second, as the check on the warning shows, so a shorter time
    // can only come from the clip.
    EXPECT_LT(vanish, Seconds(1)) << "the end of the clip hides him";
    EXPECT_FALSE(z->IsVisible());
    // Only the size of the list is used here, as the bullets it points to have had time to fly on
    // since it was filled.
    EXPECT_EQ(Fireballs().size(), volley.size()) << "one volley per appearance";
}

TEST_F(ZemforTest, AHitAtAnyPointSendsHimAwayAndCancelsTheThrow) {
    struct Case {
        const char* when;
        Phase phase;
    };
    for (const Case& c : {Case{"standing", Phase::Charging}, Case{"charging", Phase::Charging},
                          Case{"after the throw", Phase::Throwing}}) {
        SCOPED_TRACE(c.when);
        Zemfor* z = Boss();
        ASSERT_NE(z, nullptr);
        Present(z);
        // The first two cases share a phase, so it is the label that picks the extra second.
        // Changing the text of the label changes what the case tests.
        if (std::string(c.when) == "charging") Frames(Seconds(1));
        if (c.phase == Phase::Throwing) {
            ASSERT_GE(UntilPhase(z, Phase::Throwing, z->chargeTime + 1), 0);
        }
        // Counted on reaching Throwing, when the throw's own frame may still lie ahead.
        const std::size_t before = Fireballs().size();
        const int hp = z->EnemyRecord()->HP();
        EXPECT_TRUE(z->OnDamage(5, z->transform().Position().XY(), nullptr));
        EXPECT_EQ(z->EnemyRecord()->HP(), hp - 5);
        EXPECT_EQ(z->CurrentPhase(), Phase::Vanishing);
        Frames(1);
        EXPECT_EQ(State(z), "Disappear");
        // Both timers must be stopped; a charge left running would still lead to a throw after he
        // has gone.
        EXPECT_FALSE(z->ChargeTimer().IsActive());
        EXPECT_FALSE(z->IdleTimer().IsActive());
        EXPECT_FALSE(Solid(z));
        ASSERT_GE(UntilPhase(z, Phase::Hidden, 2), 0);
        // Waits longer than a whole charge, so a charge that had outlived the hit would have run
        // out and thrown by now.
        Frames(Seconds(z->chargeTime + 1));
        // In the first two cases no fireball may be added to those counted before. After the phase
        // Throwing one volley is allowed on top, as many as he has points, but never a second. It
        // is an upper bound because fireballs may have gone in the meantime.
        EXPECT_LE(Fireballs().size(), before + (c.phase == Phase::Throwing ? z->fireballPoints.size() : 0))
            << "no throw after the hit";
        EXPECT_FALSE(z->IsVisible());
        world().Destroy(z->gameObject());
        // His fireballs outlive him, so they are removed too; otherwise the next case would count
        // them.
        for (game::BaseBullet* b : Fireballs())
            world().Destroy(b->gameObject());
        Frames(1);
    }
}

TEST_F(ZemforTest, TheClonesBlastTakesAFifthTruncatedAndOtherHitsTheirFullDamage) {
    enum class From { Clone, Explosion, Nobody };
    struct Case {
        From from;
        int damage, taken;
    };
    // The clone's damage is divided by five and cut to a whole number: 9 gives 1, 10 gives 2, 4
    // gives 0. An ordinary explosion with the same 9 takes all of it.
    for (const Case& c : {Case{From::Clone, 9, 1}, Case{From::Clone, 10, 2}, Case{From::Clone, 4, 0},
                          Case{From::Explosion, 9, 9}, Case{From::Nobody, 7, 7}}) {
        SCOPED_TRACE(std::to_string(c.damage) + " from " + std::to_string(static_cast<int>(c.from)));
        Zemfor* z = Boss();
        ASSERT_NE(z, nullptr);
        Present(z);
        eng::GameObject* damager = c.from == From::Nobody ? nullptr : world().CreateObject("Blast");
        // The damager is null only for Nobody, and these two lines touch it only in the other
        // cases. The component alone tells the two kinds of blast apart.
        if (c.from == From::Clone) damager->AddComponent<game::CloneExpolosion>();
        if (c.from == From::Explosion) damager->AddComponent<game::Explosion>();
        const int hp = z->EnemyRecord()->HP();
        z->OnDamage(c.damage, {0, 1}, damager);
        EXPECT_EQ(hp - z->EnemyRecord()->HP(), c.taken);
        EXPECT_EQ(z->CurrentPhase(), Phase::Vanishing) << "even a hit that takes nothing sends him away";
        world().Destroy(z->gameObject());
        if (damager) world().Destroy(damager);
        Frames(1);
    }
}

TEST_F(ZemforTest, TheKillingHitPlaysDeathAndReachesTheAchievementOfEachHeroPresent) {
    Record(0);
    game::PlayerController* hero = Hero({-10, 0.02f}, "Characters/Drubek", 30);
    ASSERT_NE(hero, nullptr);
    Zemfor* z = Boss();
    ASSERT_NE(z, nullptr);
    Present(z);
    // Exactly all his hit points, with no damager, so nothing reduces the hit and he is left with
    // none.
    z->OnDamage(z->EnemyRecord()->HP(), {0, 1}, nullptr);
    EXPECT_FALSE(z->IsAlive());
    EXPECT_EQ(z->CurrentPhase(), Phase::Dead);
    Frames(1);
    EXPECT_EQ(State(z), "Death") << "not Disappear over it";
    // Long enough for a vanishing or a throw still under way to show itself in the checks below.
    Frames(Seconds(4));
    EXPECT_EQ(State(z), "Death");
    EXPECT_TRUE(z->IsVisible()) << "his body stays";
    EXPECT_TRUE(Fireballs().empty()) << "no throw after his death";
    EXPECT_TRUE(game::Achievements::IsReached("DEFEAT_ZEMFOR_DRUBEK"));
    EXPECT_FALSE(game::Achievements::IsReached("DEFEAT_ZEMFOR_MARVIK"));
    EXPECT_FALSE(game::Achievements::IsReached("DEFEAT_ZEMFOR_GORVAN"));
    z->StartCycle();
    EXPECT_EQ(z->CurrentPhase(), Phase::Dead) << "a dead boss is not sent out again";
}

TEST_F(ZemforTest, InALaterStageHeHasTwiceHisHitPoints) {
    for (int stage : {0, 1}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        Record(stage);
        Zemfor* z = Boss();
        ASSERT_NE(z, nullptr);
        // The expected value comes from his own data, so the test holds when the template's hit
        // points change; only the doubling is fixed here.
        const int hp = z->damageEnemySO->hp * (stage > 0 ? 2 : 1);
        EXPECT_EQ(z->EnemyRecord()->MaxHP(), hp);
        EXPECT_EQ(z->EnemyRecord()->HP(), hp);
        // The old record has to go along with the old boss, or the second round would have a stage
        // 0 record beside the stage 1 one.
        for (eng::GameObject* o : world().Objects())
            if (o->Name() == "Game flow" || o->Name() == "Zemfor") world().Destroy(o);
        Frames(1);
    }
}

TEST_F(ZemforTest, WithoutHisAnimationCallsHeStillGoesRoundAndHides) {
    Zemfor* z = Boss();
    ASSERT_NE(z, nullptr);
    // With the animator off no clip can call him, so each step that waits for a call has to come
    // from ANIMATION_TIMEOUT. The waits below add a second to that, and chargeTime or idleTime
    // where a timer runs first.
    z->Animator()->SetEnabled(false);
    z->StartCycle();
    ASSERT_GE(UntilPhase(z, Phase::Present, Zemfor::ANIMATION_TIMEOUT + 1), 0);
    ASSERT_GE(UntilPhase(z, Phase::Charging, Zemfor::ANIMATION_TIMEOUT + 1), 0);
    ASSERT_GE(Until([&] { return z->IdleTimer().IsActive(); },
                    Seconds(z->chargeTime + Zemfor::ANIMATION_TIMEOUT + 1)),
              0);
    EXPECT_EQ(Fireballs().size(), z->fireballPoints.size()) << "the throw without its frame";
    ASSERT_GE(UntilPhase(z, Phase::Hidden, z->idleTime + Zemfor::ANIMATION_TIMEOUT + 1), 0);
    EXPECT_FALSE(z->IsVisible()) << "never stuck in view";
}

// --- rockets and launchers --------------------------------------------------------------------------------

class RocketTest : public ZemforTest {
protected:
    game::RocketLauncher* Launcher(eng::Vec2 at, bool isRight = true) {
        eng::GameObject* o = eng::Instantiate(services(), "Enemies/RocketLauncher", eng::Vec3{at.x, at.y, 0});
        if (!o) return nullptr;
        auto* l = o->GetComponent<game::RocketLauncher>();
        // Set before the launcher's first frame, which the tests run before they fire.
        l->isRight = isRight;
        return l;
    }
    // A wall whose left face stands at x.
    void Wall(float x) {
        eng::GameObject* o = world().CreateObject("Wall");
        o->SetLayer(eng::Layers::NameToLayer("Ground"));
        // The first point is repeated to close the outline. Without it the last side, from (x, 6)
        // down to (x, 0), would be missing, and that is the face the rockets meet.
        o->AddComponent<eng::ChainCollider2D>()->SetPoints({{x, 0}, {x + 1, 0}, {x + 1, 6}, {x, 6}, {x, 0}});
    }
    eng::GameObject* Blast() {
        // Takes the first live explosion it finds, so a test must clear old blasts away before it
        // waits for a new one.
        for (eng::GameObject* o : world().Objects())
            if (o->GetComponent<game::Explosion>() && !o->IsMarkedForDestroy()) return o;
        return nullptr;
    }
};

TEST_F(RocketTest, TheBlastComesAtTheContactPointOnTheDefaultLayerAndHurtsAHeroInIt) {
    struct Case {
        const char* what;
        bool hero;
        float expectX; // where the blast must be
    };
    // The wall's face is at 8. The hero stands at 5 and the blast is expected 0.4 short of that;
    // with the tolerance it must fall between 4.35 and 4.85, so one at the hero's own position
    // fails.
    for (const Case& c : {Case{"a wall", false, 8}, Case{"a hero before the wall", true, 4.6f}}) {
        SCOPED_TRACE(c.what);
        Wall(8);
        game::PlayerController* hero = c.hero ? Hero({5, 0.02f}, "Characters/Gorvan", 30) : nullptr;
        Frames(10);
        game::RocketLauncher* l = Launcher({0, 0.5f});
        ASSERT_NE(l, nullptr);
        Frames(1);
        game::NaziRocket* rocket = l->Fire();
        ASSERT_NE(rocket, nullptr);
        // Read at launch, because the rocket may be gone once the blast exists.
        const float y = rocket->transform().Position().y;
        ASSERT_GE(Until([&] { return Blast() != nullptr; }, Seconds(3)), 0);
        eng::GameObject* blast = Blast();
        EXPECT_NEAR(blast->transform().Position().x, c.expectX, 0.25f) << "at the face it met, not past it";
        EXPECT_NEAR(blast->transform().Position().y, y, 0.01f) << "level flight";
        EXPECT_EQ(blast->Layer(), 0);
        // The blast needs a few frames to do its damage, so the hero's hit points are read only
        // after them.
        Frames(3);
        if (hero) {
            EXPECT_LT(hero->Destroyable()->HP(), 30) << "rockets hurt heroes too";
        }
        // Clears the wall, the hero, the launcher and the blast for the next case and keeps the
        // objects named Game and Ground. A wall left standing would double the next one.
        for (eng::GameObject* o : world().Objects())
            if (o->Name() != "Game" && o->Name() != "Ground") world().Destroy(o);
        Frames(1);
    }
}

TEST_F(RocketTest, ARocketPuffsSmokeFromLaunchAndGoesOffAtTheEndOfItsLife) {
    game::RocketLauncher* l = Launcher({0, 3}, false);
    ASSERT_NE(l, nullptr);
    Frames(1);
    game::NaziRocket* rocket = l->Fire();
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->dir, -1);
    EXPECT_FLOAT_EQ(rocket->transform().LocalScale().x, -1);
    Frames(Seconds(0.55f));
    // Puffs come at 0.1, 0.2, 0.3, 0.4 and 0.5 seconds, and the check falls halfway to the sixth,
    // so a frame more or less does not change the count. None of them may have faded by then.
    EXPECT_EQ(CountNamed("RocketSmoke"), 5) << "a puff every tenth of a second";
    EXPECT_LT(rocket->transform().Position().x, -4) << "flying left";
    // Copied out while the rocket still exists, since the wait below runs until it has blown up.
    const float life = rocket->maxLifeTime;
    const int gone = Until([&] { return Blast() != nullptr; }, Seconds(life));
    // The 0.55 seconds already flown are taken off, because the count starts only now.
    EXPECT_NEAR(gone, Seconds(life - 0.55f), 2) << "off at the end of its life, over open ground";
}

TEST_F(RocketTest, ALauncherFiresOncePerLoad) {
    game::RocketLauncher* l = Launcher({0, 3});
    ASSERT_NE(l, nullptr);
    Frames(1);
    EXPECT_NE(l->Fire(), nullptr);
    EXPECT_FALSE(l->isReady);
    EXPECT_EQ(l->Fire(), nullptr) << "empty until reloaded";
    Frames(2);
    EXPECT_EQ(l->gameObject()->GetComponent<eng::Animator>()->CurrentState(), "Empty");
    l->Reload();
    Frames(2);
    EXPECT_EQ(l->gameObject()->GetComponent<eng::Animator>()->CurrentState(), "Ready");
    EXPECT_NE(l->Fire(), nullptr);
    // The refused shot in between has left no rocket behind, and the first one is still in flight.
    EXPECT_EQ(CountNamed("Rocket"), 2);
}

// --- the platforms ----------------------------------------------------------------------------------------

TEST_F(RocketTest, APlatformStartsFromItsOwnPlaceSlidesAwayAndComesBack) {
    eng::GameObject* o = eng::Instantiate(services(), "Objects/ZemforPlatform", eng::Vec3{10, 3, 0});
    ASSERT_NE(o, nullptr);
    auto* p = o->GetComponent<game::ZemforButtonPlatform>();
    // A position in the world, not an offset. It is set before the first frame, while the place to
    // show itself at comes from where the platform stands.
    p->hidePos = eng::Vec3{10, -2, 0};
    Frames(Seconds(1));
    EXPECT_FLOAT_EQ(o->transform().Position().x, 10) << "it stays where the map put it";
    EXPECT_FLOAT_EQ(o->transform().Position().y, 3);
    p->Show();
    Frames(Seconds(0.5f));
    EXPECT_FLOAT_EQ(o->transform().Position().y, 3) << "shown already: it does not move";
    p->Hide();
    Frames(Seconds(0.5f));
    const float y = o->transform().Position().y;
    // Half a second at its speed from a height of 3: a speed of 4, for example, would bring it to
    // 1.
    EXPECT_NEAR(y, 3 - p->speed * 0.5f, 0.1f) << "at its speed";
    // The way down is 5 units, so 2.5 seconds in all are enough from a speed of 2 upwards. The
    // narrow tolerance also shows that it stops at the end and does not run past it.
    Frames(Seconds(2));
    EXPECT_NEAR(o->transform().Position().y, -2, 1e-3f);
    p->Show();
    Frames(Seconds(2));
    EXPECT_NEAR(o->transform().Position().y, 3, 1e-3f);
    EXPECT_NEAR(o->transform().Position().x, 10, 1e-3f);
}

} // namespace
