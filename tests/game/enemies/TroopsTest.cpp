// The ground troops from their templates, in a real scene: the charging pig's limits, squeal and charge, the
// gunner's aim, its three seconds and its falling gun, the biker's destroyer and lifetime cap, the crow and
// the squirrel, the flip-book animator, and troops missing a part switched off with an error.
#include "game/actors/ActorsFixture.h"
#include "game/actors/TestDoubles.h"

#include "game/actors/DamageTarget.h"
#include "game/actors/IPlayerListener.h"
#include "game/actors/Player.h"
#include "game/actors/ShootController.h"
#include "game/core/FrameAnimator.h"
#include "game/enemies/Crow.h"
#include "game/enemies/MotoSwine.h"
#include "game/enemies/PlayerDetector.h"
#include "game/enemies/Swine.h"
#include "game/enemies/SwineSS.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using game::PlayerDetector;

class TroopsTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        EnableSound();
        // The troops have weight and walk, so they need a floor. It is at height 0 and the tests
        // set them down at 0.02, just above it. It runs from -60 to 60 so that a charge or a long
        // drive does not end at an edge.
        Ground(0, -60, 60);
    }
    CharacterSpy* HeroAt(eng::Vec2 at) {
        eng::GameObject* o = world().CreateObject("Hero");
        o->SetLayer(eng::Layers::NameToLayer("Player"));
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1});
        return o->AddComponent<CharacterSpy>();
    }
    // The result is null when the template can't be built, so callers assert on it before they use
    // it.
    template <class T> T* Troop(const std::string& path, eng::Vec2 at) {
        eng::GameObject* o = eng::Instantiate(services(), path, eng::Vec3{at.x, at.y, 0});
        return o ? o->GetComponent<T>() : nullptr;
    }
    int Sounds(const std::string& name) const {
        int n = 0;
        // The name is matched as a part of the sound's name, and the count runs over everything
        // played so far in the test. A check for "one more" therefore has to know the count before
        // it.
        for (const SoundPlayed& s : SoundsPlayed())
            if (s.name.find(name) != std::string::npos) ++n;
        return n;
    }
    // A gunner from its template with its patrol limits at x = left and right.
    game::SwineSS* Gunner(float x, float left = -8, float right = 8) {
        eng::GameObject* o = eng::Instantiate(services(), "Enemies/SwineSS", eng::Vec3{x, 0.02f, 0});
        if (!o) return nullptr;
        auto* gunner = o->GetComponent<game::SwineSS>();
        // The limits are objects of their own and not children of the gunner. As children they
        // would move along with it and it could never reach them.
        eng::GameObject* l1 = world().CreateObject("Limit1");
        l1->transform().SetPosition(eng::Vec2{left, 0});
        eng::GameObject* l2 = world().CreateObject("Limit2");
        l2->transform().SetPosition(eng::Vec2{right, 0});
        // They are set before the gunner's first frame, because a gunner that starts without
        // limits is switched off with an error, as the last test shows.
        gunner->limit1 = l1;
        gunner->limit2 = l2;
        return gunner;
    }
    static float X(const eng::Component* c) { return c->transform().Position().x; }
    static float VX(const eng::Component* c) {
        // The component's own object must carry the Rigidbody2D; one on a parent or a child is not
        // looked for.
        return c->gameObject()->GetComponent<eng::Rigidbody2D>()->Velocity().x;
    }
};

TEST_F(TroopsTest, TheChargingPigPatrolsTheWidthOfItsDetectorBox) {
    // The template's box is 10 wide and centred: limits 5 - 1.05 from the pig either way, mirrored or not.
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        eng::GameObject* o = eng::Instantiate(services(), "Enemies/Swine", eng::Vec3{10, 0.02f, 0});
        ASSERT_NE(o, nullptr);
        auto* swine = o->GetComponent<game::Swine>();
        // The direction is set before the first frame, because that is when the pig lays out its
        // limits and picks the one to walk to.
        swine->isStartFacingRight = right;
        Frames(1);
        ASSERT_NE(swine->limit1.Get(), nullptr);
        // With the pig at 10 the limits are 10 - 5 + 1.05 = 6.05 and 10 + 5 - 1.05 = 13.95. The
        // first is on the left and the second on the right whichever way the pig faces; the facing
        // only decides which one it heads for.
        EXPECT_NEAR(swine->limit1->transform().Position().x, 10 - 5 + 1.05f, 1e-3f);
        EXPECT_NEAR(swine->limit2->transform().Position().x, 10 + 5 - 1.05f, 1e-3f);
        EXPECT_EQ(swine->CurrentLimit(), right ? swine->limit2.Get() : swine->limit1.Get());
        EXPECT_FLOAT_EQ(swine->Speed(), 2.5f);
        world().Destroy(o);
        Frames(1);
        // The pig made its limits as separate objects, so they have to be removed along with it or
        // they would stay in the scene.
        EXPECT_EQ(CountNamed("Swine limit1"), 0) << "its limits go with it";
    }
}

TEST_F(TroopsTest, TheChargingPigSqualsAtWhatIsInFrontThenChargesEvenIfItLeaves) {
    auto* swine = Troop<game::Swine>("Enemies/Swine", {0, 0.02f});
    ASSERT_NE(swine, nullptr);
    // At -3 the hero is inside the detector box, which covers -5 to 5 around the pig. What keeps
    // the pig calm is the side he is on, not the distance.
    CharacterSpy* hero = HeroAt({-3, 0.5f}); // behind it: it faces right
    Frames(Seconds(0.3f));
    EXPECT_FALSE(swine->IsShock()) << "nothing seen behind";
    EXPECT_EQ(Sounds("pig-scream"), 0);
    // It walks to its right limit and turns: now the hero is in front.
    for (int i = 0; i < Seconds(4) && !swine->IsShock(); ++i)
        Frames(1);
    // The pig reaches its limit at 3.95 after about 1.6 s at 2.5 a second. The box then ends at
    // -1.05, so it has to walk back to about 2.25 before the hero's edge at -2.75 is inside: some
    // 2.3 s in all, within the loop's four.
    ASSERT_TRUE(swine->IsShock());
    EXPECT_FALSE(swine->FacingRight());
    EXPECT_EQ(Sounds("pig-scream"), 1);
    EXPECT_FLOAT_EQ(swine->Speed(), 0);
    eng::Animator* pig = swine->Animator();
    Frames(1);
    EXPECT_EQ(pig->CurrentState(), "Shock") << "head down before it runs";
    hero->transform().SetPosition(eng::Vec2{-40, 0.5f}); // gone during the squeal
    // The pig stands still for the squeal and runs once that is over. The wait spans the rest of
    // the squeal, and the hero is gone for all of it, so the charge must not ask for a target
    // again.
    Frames(Seconds(0.55f));
    EXPECT_TRUE(swine->IsRun()) << "the charge starts anyway";
    EXPECT_FLOAT_EQ(swine->Speed(), 15);
    Frames(2);
    EXPECT_EQ(pig->CurrentState(), "Run");
    EXPECT_NEAR(VX(swine), -15, 0.5f);
    // A hit from behind turns it to the shooter at walking speed.
    swine->OnDamage(1, {X(swine) + 5, 0.5f}, nullptr);
    // The pig was running left and the hit came from 5 units to its right. The charge is given up,
    // not just turned round: the speed drops from 15 to the walking 2.5.
    EXPECT_TRUE(swine->FacingRight());
    EXPECT_FALSE(swine->IsRun());
    EXPECT_FLOAT_EQ(swine->Speed(), 2.5f);
    // Killed: its eyes go off and it plays its death where it fell.
    swine->OnDamage(1000, {X(swine) + 5, 0.5f}, nullptr);
    Frames(2);
    // Switching the detector's object off ends its reports, so a dead pig can't be startled into
    // another squeal.
    EXPECT_FALSE(swine->playerDetector->gameObject()->ActiveSelf());
    EXPECT_EQ(pig->CurrentState(), "Death");
    EXPECT_FALSE(swine->IsRun() || swine->IsShock());
}

TEST_F(TroopsTest, ATroopHurtsOnlyWhatTouchesItsBodyNotWhatItsDetectorSees) {
    // The detector box is part of the pig's body, and its contacts reach the pig too: a hero it merely sees
    // (here two units above its head, inside the box) must not bleed; one inside the pig's own box does.
    auto* swine = Troop<game::Swine>("Enemies/Swine", {20, 0.02f});
    ASSERT_NE(swine, nullptr);
    // This character is 1 unit high and centred at 2.5, so its feet are at 2.0, well above the
    // pig's own box but inside the detector's.
    CharacterSpy* seen = HeroAt({20, 2.5f});
    Frames(Seconds(0.5f));
    EXPECT_TRUE(seen->damages.empty()) << "hurt " << seen->damages.size() << " times from the detector";
    // The pig has been patrolling for half a second, about 1.25 units at its walking speed, so the
    // second hero is placed at its current x and not where it was created.
    CharacterSpy* touching = HeroAt({X(swine), 0.6f});
    Frames(3);
    EXPECT_FALSE(touching->damages.empty()) << "a hero inside the pig's own box is hurt";
    EXPECT_TRUE(seen->damages.empty());
}

TEST_F(TroopsTest, TheGunnerStandsAimsAndFiresOnlyFromAim) {
    auto* gunner = Gunner(0);
    ASSERT_NE(gunner, nullptr);
    auto* gun = gunner->gameObject()->GetComponent<game::ShootController>();
    Frames(Seconds(0.3f));
    EXPECT_GT(std::fabs(VX(gunner)), 1) << "patrolling";
    // Unlike the charging pig, the gunner reacts to a hero behind its back: it turns to him within
    // two frames instead of waiting to face him on its patrol.
    HeroAt({-4, 0.6f}); // behind it, inside the detector
    Frames(2);
    EXPECT_FALSE(gunner->FacingRight()) << "turned to the hero";
    EXPECT_NEAR(VX(gunner), 0, 1e-3f) << "stands still while it aims";
    eng::GameObject* sight = gunner->sight.Get();
    ASSERT_NE(sight, nullptr);
    EXPECT_TRUE(sight->ActiveSelf()) << "the sight line shows before the shot";
    EXPECT_EQ(Sounds("shot"), 0) << "no shot while the gun is being raised";
    // The loop stops at the first shot. Up to then every frame must show a state other than
    // "Shoot", so the shooting state can't come before its shot while the gun is still going up.
    for (int i = 0; i < Seconds(1) && Sounds("shot") == 0; ++i) {
        Frames(1);
        if (Sounds("shot") == 0) {
            EXPECT_NE(gunner->Animator()->CurrentState(), "Shoot");
        }
    }
    EXPECT_EQ(Sounds("shot"), 1) << "fired once the raise reached Aim";
    // A reloading gun keeps it aiming, not firing.
    const float reload = gun->reloadTime;
    Frames(Seconds(reload * 0.5f));
    EXPECT_EQ(Sounds("shot"), 1);
    EXPECT_TRUE(gunner->Animator()->GetBool(game::SwineSS::PARAM_IS_AIM));
    // Half a reload and another 0.6 make 1.1 reloads since the first shot, plus two frames. That
    // is enough for the second shot and too early for a third.
    Frames(Seconds(reload * 0.6f) + 2);
    EXPECT_EQ(Sounds("shot"), 2);
}

TEST_F(TroopsTest, TheGunnerKeepsAimingThreeSecondsAfterLosingTheHero) {
    auto* gunner = Gunner(0);
    ASSERT_NE(gunner, nullptr);
    CharacterSpy* hero = HeroAt({5, 0.6f});
    Frames(Seconds(0.2f));
    ASSERT_TRUE(gunner->HasTarget());
    // The hero jumps far outside the detector instead of being destroyed, so the same character
    // can come back later in the test.
    hero->transform().SetPosition(eng::Vec2{50, 0.6f});
    Frames(Seconds(2.5f));
    EXPECT_TRUE(gunner->IsAimAfterDetect());
    EXPECT_FALSE(gunner->isMove);
    EXPECT_NEAR(VX(gunner), 0, 1e-3f);
    // Back within the three seconds: aimed at again at once, without walking in between.
    hero->transform().SetPosition(eng::Vec2{5, 0.6f});
    Frames(2);
    EXPECT_TRUE(gunner->HasTarget());
    EXPECT_FALSE(gunner->isMove);
    hero->transform().SetPosition(eng::Vec2{50, 0.6f});
    // More than five seconds have passed since the hero was first lost. A timer that kept running
    // from that first loss would have ended by now, so still aiming proves that the second loss
    // started it anew.
    Frames(Seconds(2.9f));
    EXPECT_TRUE(gunner->IsAimAfterDetect()) << "a fresh three seconds";
    // Together with the 2.9 s above this is 3.1 s, just past the three seconds.
    Frames(Seconds(0.2f));
    EXPECT_FALSE(gunner->IsAimAfterDetect());
    EXPECT_TRUE(gunner->isMove) << "walks on";
    EXPECT_FALSE(gunner->sight.Get()->ActiveSelf());
    Frames(Seconds(0.3f));
    EXPECT_GT(std::fabs(VX(gunner)), 1);
}

TEST_F(TroopsTest, ADeadGunnerThrowsItsGunOnceAndFiresNoMore) {
    auto* gunner = Gunner(0);
    ASSERT_NE(gunner, nullptr);
    HeroAt({4, 0.6f});
    Frames(Seconds(0.8f));
    // The number of shots fired by now depends on the gun's reload, so it is remembered here
    // instead of being assumed. The end of the test only asks that it has not grown.
    const int shots = Sounds("shot");
    eng::GameObject* gun = gunner->gunRigid.Get()->gameObject();
    // The gun that falls is in the template from the start, switched off. Death switches it on.
    EXPECT_FALSE(gun->ActiveSelf());
    gunner->OnDamage(1000, {4, 0.6f}, nullptr);
    Frames(Seconds(0.6f));
    EXPECT_EQ(gunner->Animator()->CurrentState(), "Death");
    EXPECT_TRUE(gun->ActiveSelf()) << "the death clip dropped it";
    // As a child the gun would follow the gunner's transform, so it has to leave its parent to
    // fall freely.
    EXPECT_NE(gun->Parent(), gunner->gameObject()) << "it falls on its own";
    const eng::Vec3 thrown = gun->transform().Position();
    EXPECT_LT(thrown.x, 0.6f) << "backwards: the gunner faced right";
    gunner->OnGunFall(); // a clip event that repeats must not throw it again
    Frames(Seconds(1.5f));
    EXPECT_EQ(Sounds("shot"), shots);
    // The hero is still in front of the gunner, so the sight line has to go because of the death
    // and not for want of a target.
    EXPECT_FALSE(gunner->sight.Get()->ActiveSelf());
}

TEST_F(TroopsTest, TheBikerDrivesItsWayUntilItsDestroyerOrItsCapAndAlwaysTellsItsCreator) {
    struct Case {
        const char* name;
        bool right;
        bool destroyer; // one in its way 6 units ahead
        float cap;
        float removedBy; // seconds
    };
    const Case cases[] = {
        {"right, to its destroyer", true, true, 20, 1.5f},
        {"left, to its destroyer", false, true, 20, 1.5f},
        {"no destroyer: the cap", true, false, 2, 2.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* o = eng::Instantiate(services(), "Enemies/MotoSwine", eng::Vec3{0, 0.02f, 0});
        ASSERT_NE(o, nullptr);
        auto* bike = o->GetComponent<game::MotoSwine>();
        // Direction, lifetime cap and destroyer are all set before the bike's first frame, so it
        // starts with them.
        bike->isStartFacingRight = c.right;
        bike->maxLifeTime = c.cap;
        int told = 0;
        // The handler writes to a local variable of this pass of the loop, so the bike has to be
        // gone before the pass ends. The check on the handle below makes sure of that.
        bike->OnDestroyHandler.Add([&told] { ++told; });
        if (c.destroyer) {
            eng::GameObject* d = world().CreateObject("Destroyer");
            d->SetLayer(eng::Layers::NameToLayer("Enemy"));
            // The destroyer is 4 high and centred at 1, so it reaches from -1 to 3 and the bike
            // can't pass above or below it.
            d->transform().SetPosition(eng::Vec2{c.right ? 6.0f : -6.0f, 1});
            d->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 4});
            bike->destroyer = d;
        }
        // The handle turns false once the object is gone. The raw pointer would still hold its old
        // address and could not tell.
        eng::Handle<eng::GameObject> alive(o);
        Frames(Seconds(0.5f));
        ASSERT_TRUE(alive);
        EXPECT_EQ(VX(bike) > 0, c.right) << "drives the way it was sent";
        EXPECT_GT(std::fabs(VX(bike)), 5);
        EXPECT_GE(CountNamed("StepEffect"), 2) << "dust as it goes";
        // With a destroyer the bike must be gone 0.5 + 1.5 = 2 s after the start, far below its
        // cap of 20, so the cap can't be the cause. Without one the total is 2.6 s against a cap
        // of 2.
        Frames(Seconds(c.removedBy));
        EXPECT_FALSE(alive);
        // One call exactly, whichever way the bike ended: a creator that counts its bikes would go
        // wrong with none or with two.
        EXPECT_EQ(told, 1);
        for (eng::GameObject* d : world().Objects())
            if (d->Name() == "Destroyer") world().Destroy(d);
        Frames(1);
    }
}

TEST_F(TroopsTest, TheBikerHurtsHeroesButNotItsOwnLayerAndCannotBeHurt) {
    eng::GameObject* o = eng::Instantiate(services(), "Enemies/MotoSwine", eng::Vec3{0, 0.02f, 0});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(game::DamageTarget::Listener(o), nullptr) << "nothing to hurt";
    TargetSpy* sameLayer = nullptr;
    {
        // Riding along above the bike's body, inside its contact area: touched but never in its way.
        eng::GameObject* t = world().CreateObject("Pig");
        t->SetLayer(eng::Layers::NameToLayer("Enemy"));
        t->transform().SetPosition(eng::Vec2{0.3f, 1.25f});
        auto* rb = t->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        // A kinematic body is not pushed about by contacts or gravity, so the pig stays where it
        // was placed.
        rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
        t->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.2f});
        sameLayer = t->AddComponent<TargetSpy>();
    }
    // Three frames are enough for the contact to be noticed and too few for the bike to drive out
    // from under the pig.
    Frames(3);
    EXPECT_TRUE(sameLayer->damages.empty()) << "its own layer";
    CharacterSpy* hero = HeroAt({4, 0.7f});
    Frames(Seconds(1));
    EXPECT_FALSE(hero->damages.empty());
}

TEST_F(TroopsTest, ACrowFliesFromAHeroOnlyOnceAndIsGoneAfterTenSeconds) {
    eng::GameObject* o = eng::Instantiate(services(), "Objects/Crow", eng::Vec3{0, 0, 0});
    ASSERT_NE(o, nullptr);
    auto* crow = o->GetComponent<game::Crow>();
    auto anims = o->GetComponents<game::FrameAnimator>();
    ASSERT_EQ(anims.size(), 2u);
    Frames(2);
    // The two animators are told apart by their order on the object: the first is the sitting crow
    // and the second the flying one. The template has to keep that order.
    EXPECT_TRUE(anims[0]->Enabled());
    EXPECT_FALSE(anims[1]->Enabled());
    // Someone not on "Player" does not scare it.
    eng::GameObject* pig = world().CreateObject("Pig");
    pig->SetLayer(eng::Layers::NameToLayer("Enemy"));
    pig->transform().SetPosition(eng::Vec2{1, 0.5f});
    pig->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    pig->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1});
    // The pig stands as close as the hero will, so the difference in the result comes from the
    // layer alone.
    Frames(5);
    EXPECT_FALSE(crow->IsFlying());
    HeroAt({-1, 0.5f});
    Frames(2);
    ASSERT_TRUE(crow->IsFlying());
    EXPECT_EQ(Sounds("crow"), 1);
    EXPECT_FALSE(anims[0]->Enabled());
    EXPECT_TRUE(anims[1]->Enabled());
    const eng::Vec3 start = o->transform().Position();
    Frames(Seconds(1));
    const eng::Vec3 later = o->transform().Position();
    // The speed of 7.5 holds for each axis, so the crow moves about 10.6 units a second along its
    // path. The sideways part is compared without its sign, because the side is not what this test
    // is about.
    EXPECT_NEAR(later.y - start.y, 7.5f, 0.3f) << "climbs at flySpeed";
    EXPECT_NEAR(std::fabs(later.x - start.x), 7.5f, 0.3f) << "at 45 degrees";
    // A second hero is put right where the crow is now. It must neither caw again nor start its
    // ten seconds afresh.
    HeroAt(later.XY());
    eng::Handle<eng::GameObject> alive(o);
    // The second above and these 8.8 s make 9.8 s of flight, just short of ten. The next 0.4 s
    // take it to 10.2 s.
    Frames(Seconds(8.8f));
    EXPECT_TRUE(alive);
    EXPECT_EQ(Sounds("crow"), 1) << "caws once";
    Frames(Seconds(0.4f));
    EXPECT_FALSE(alive);
}

TEST_F(TroopsTest, ASquirrelShowsOneOfItsTwoAnimationsAtATime) {
    eng::GameObject* o = eng::Instantiate(services(), "Objects/Squirrel", eng::Vec3{0, 0, 0});
    ASSERT_NE(o, nullptr);
    auto* squirrel = o->GetComponent<game::Squirrel>();
    auto anims = o->GetComponents<game::FrameAnimator>();
    ASSERT_EQ(anims.size(), 2u);
    Frames(1);
    bool seen[2] = {false, false};
    for (int i = 0; i < Seconds(20); ++i) {
        Frames(1);
        // Two flags that differ mean that exactly one animation is on. Both on would draw the
        // squirrel twice and both off would hide it, and either fails on the very frame it
        // happens.
        ASSERT_NE(anims[0]->Enabled(), anims[1]->Enabled());
        seen[squirrel->Showing()] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both, over twenty seconds";
}

TEST_F(TroopsTest, AFrameAnimatorShowsEachFrameForItsDurationAndLoops) {
    eng::GameObject* o = world().CreateObject("Flipbook");
    auto* sprite = o->AddComponent<eng::SpriteRenderer>();
    auto* image = o->AddComponent<eng::Image>();
    auto* book = o->AddComponent<game::FrameAnimator>();
    book->frames = {"a", "b", "c"};
    Frames(1);
    EXPECT_EQ(sprite->SpriteName(), "a");
    EXPECT_EQ(image->sprite, "a");
    std::vector<std::string> shown;
    // A page lasts 0.2 s, or 12 frames, so the loop runs 48. With the frame before it that makes
    // 49, or 0.817 s; times 5 a second this is page 4, which wraps to index 1, so the list ends on
    // the second "b".
    for (int i = 0; i < Seconds(0.2f) * 4; ++i) {
        Frames(1);
        if (shown.empty() || shown.back() != sprite->SpriteName()) shown.push_back(sprite->SpriteName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
    // Measured in step time: 0.2 s a frame at 5 a second.
    for (float rate : {0.0f, -5.0f}) {
        SCOPED_TRACE(rate);
        eng::GameObject* stuck = world().CreateObject("Stuck");
        stuck->AddComponent<eng::SpriteRenderer>();
        auto* still = stuck->AddComponent<game::FrameAnimator>();
        still->frames = {"x", "y"};
        still->fps = rate;
        eng::LogCapture log;
        Frames(30);
        EXPECT_EQ(stuck->GetComponent<eng::SpriteRenderer>()->SpriteName(), "x") << "no rate: it holds";
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "FrameAnimator on \"Stuck\""))
            << "a rate that never turns a page is an error";
        world().Destroy(stuck);
    }
    // A huge rate skips pages at once rather than turning them one by one.
    book->fps = 1e9f;
    Frames(1);
    // At this rate a single step is worth millions of pages. Only the range is checked, as the
    // exact page depends on rounding; an index of 3 or more would read past the three frames.
    EXPECT_LT(book->FrameIndex(), 3);
}

TEST_F(TroopsTest, TroopsMissingAPartAreSwitchedOffWithAnErrorAndTheRestPlaysOn) {
    struct Case {
        const char* name;
        std::function<eng::GameObject*()> make;
    };
    const Case cases[] = {
        {"a charging pig without its detector",
         [this] {
             eng::GameObject* o = eng::Instantiate(services(), "Enemies/Swine", eng::Vec3{-30, 0.02f, 0});
             // The reference is cleared before the first frame, so the pig meets the gap when it
             // starts, as it would with a badly made template.
             o->GetComponent<game::Swine>()->playerDetector.Reset();
             return o;
         }},
        {"a charging pig whose detector has no box",
         [this] {
             eng::GameObject* o = world().CreateObject("Boxless");
             o->SetLayer(eng::Layers::NameToLayer("Enemy"));
             auto* swine = o->AddComponent<game::Swine>();
             swine->damageEnemySO = std::make_shared<game::DamagerEnemySO>();
             // The detector exists but has no box. The pig takes the width of its patrol from that
             // box, so it can't lay out its limits.
             eng::GameObject* d = world().CreateObject("Detector", o);
             swine->playerDetector = d->AddComponent<PlayerDetector>();
             return o;
         }},
        {"a gunner without its gun",
         [this] {
             eng::GameObject* o = world().CreateObject("Unarmed");
             o->SetLayer(eng::Layers::NameToLayer("Enemy"));
             auto* gunner = o->AddComponent<game::SwineSS>();
             gunner->damageEnemySO = std::make_shared<game::DamagerEnemySO>();
             // Limits and record are given, so that the missing ShootController is the single
             // fault and the count of one error below is exact.
             gunner->limit1 = world().CreateObject("L1");
             gunner->limit2 = world().CreateObject("L2");
             return o;
         }},
        {"a gunner whose detector has no box",
         [this] {
             // This gunner only lends its limits. They are separate objects, so they outlive it
             // when it is destroyed below, before any frame has run, and only "Blind" is left to
             // report an error.
             game::SwineSS* gunner = Gunner(30, 25, 35);
             eng::GameObject* o = world().CreateObject("Blind");
             o->SetLayer(eng::Layers::NameToLayer("Enemy"));
             auto* blind = o->AddComponent<game::SwineSS>();
             blind->damageEnemySO = std::make_shared<game::DamagerEnemySO>();
             blind->limit1 = gunner->limit1;
             blind->limit2 = gunner->limit2;
             o->AddComponent<game::ShootController>();
             blind->playerDetector = world().CreateObject("Detector", o)->AddComponent<PlayerDetector>();
             world().Destroy(gunner->gameObject());
             return o;
         }},
        {"a gunner without limits",
         [this] {
             // The template is used directly here, because the Gunner helper would fill in the
             // limits that this case has to lack.
             return eng::Instantiate(services(), "Enemies/SwineSS", eng::Vec3{30, 0.02f, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = eng::Log::ErrorCount();
        eng::GameObject* o = c.make();
        ASSERT_NE(o, nullptr);
        Frames(2);
        // One error in two frames: the fault is reported once, and the troop, switched off, does
        // not repeat it.
        EXPECT_EQ(eng::Log::ErrorCount(), before + 1);
        EXPECT_FALSE(o->ActiveSelf());
    }
}

} // namespace
