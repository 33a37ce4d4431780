// HerMajor and his bikers in real scenes, from the real templates: the lob through the target and its
// clamped throws, the turns with and without a bomb, the landing mark, the timeouts that keep him from
// freezing, his doubled hit points in a later stage, his death and its achievements; the biker traffic
// from free creators only, its arrows, and its end with the boss.
#include "game/bosses/BossFixture.h"

#include "game/achievements/Achievements.h"
#include "game/actors/Enemy.h"
#include "game/bosses/HMMotoSwineArrow.h"
#include "game/bosses/HMMotoSwineController.h"
#include "game/bosses/HMMotoSwineCreator.h"
#include "game/bosses/HerMajor.h"
#include "game/core/Game.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/MotoSwine.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::HerMajor;
using game::HMMotoSwineController;
using game::HMMotoSwineCreator;

class BossesTest : public BossFixture {
protected:
    // The character he aims at: a tagged body held in the air where the test puts it.
    eng::GameObject* Target(eng::Vec2 at) {
        eng::GameObject* o = Point("Hero", at);
        o->SetTag("Player");
        return o;
    }
    // HerMajor from his template at x, patrolling -limit..limit, with jump points at -jump and jump.
    HerMajor* Boss(float x, float limit = 6, float jump = 3) {
        eng::GameObject* o = eng::Instantiate(services(), "Enemies/HerMajor", eng::Vec3{x, 0.02f, 0});
        if (!o) return nullptr;
        auto* boss = o->GetComponent<HerMajor>();
        boss->limit1 = Point("Limit1", {-limit, 0});
        boss->limit2 = Point("Limit2", {limit, 0});
        boss->jumpPoint1 = Point("Jump1", {-jump, 0});
        boss->jumpPoint2 = Point("Jump2", {jump, 0});
        return boss;
    }
    // A stage-`stage` save record in the game object.
    void Record(int stage) {
        game::Game* g = world().CreateObject("Game flow")->AddComponent<game::Game>();
        Frames(1);
        g->PlayerData().NewGame(0);
        g->PlayerData().SaveData()->stage = stage;
    }
    // Frames until `done` holds, at most `limit`; false if it never did.
    template <class F> bool Until(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static float X(const eng::Component* c) { return c->transform().Position().x; }
    static std::string State(HerMajor* b) { return b->Animator()->CurrentState(); }
};

// --- the lob ----------------------------------------------------------------------------------------------

TEST_F(BossesTest, TheLobPassesThroughTheTargetAndClampsWhereNoThrowExists) {
    const float g = -9.81f;
    struct Case {
        const char* what;
        eng::Vec2 from, to;
        float s;
        bool exact; // the 45-degree throw exists and must pass through the target
    };
    const Case cases[] = {
        {"ahead on the level, right", {0, 2}, {8, 0}, 1, true},
        {"ahead on the level, left", {0, 2}, {-8, 0}, -1, true},
        {"ahead and a little above", {0, 0}, {10, 3}, 1, true},
        {"far below", {5, 10}, {9, -4}, 1, true},
        {"on the 45-degree line", {0, 0}, {4, 4}, 1, false},
        {"above the line", {0, 0}, {2, 6}, 1, false},
        {"straight above", {0, 0}, {0, 5}, 1, false},
        {"at the release point", {3, 3}, {3, 3}, -1, false},
        {"behind him", {0, 0}, {-5, 0}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Vec2 v = HerMajor::LobVelocity(c.from, c.to, g, c.s);
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        EXPECT_FLOAT_EQ(v.x, c.s * v.y) << "45 degrees, towards his facing";
        EXPECT_GT(v.y, 0) << "always a real throw upwards";
        if (!c.exact) continue;
        const float t = (c.to.x - c.from.x) / v.x;
        EXPECT_NEAR(c.from.y + v.y * t + 0.5f * g * t * t, c.to.y, 1e-3f) << "through the target";
    }
    EXPECT_FLOAT_EQ(HerMajor::LobVelocity({0, 0}, {8, 0}, g, 1).y, std::sqrt(9.81f * 64 / 16));
}

// --- turns ------------------------------------------------------------------------------------------------

TEST_F(BossesTest, ATurnWithTheCharacterBehindHimStandsForTheWaitThenWalksOn) {
    HerMajor* boss = Boss(4.5f);
    ASSERT_NE(boss, nullptr);
    Target({20, 1}); // behind him once he turns at the right limit
    ASSERT_TRUE(Until([&] { return !boss->FacingRight(); }, Seconds(4)));
    EXPECT_FALSE(boss->IsMove());
    EXPECT_FLOAT_EQ(boss->TimeToDrop(), 0) << "no bomb for a character behind";
    const float x = X(boss);
    Frames(Seconds(1.8f));
    EXPECT_FALSE(boss->IsMove());
    EXPECT_NEAR(X(boss), x, 0.05f) << "he stands";
    Frames(Seconds(0.4f));
    EXPECT_TRUE(boss->IsMove());
    Frames(Seconds(0.5f));
    EXPECT_LT(X(boss), x - 0.3f) << "walking left now";
}

TEST_F(BossesTest, ATurnWithTheCharacterInFrontTelegraphsThenLobsABombThatSendsHimOn) {
    HerMajor* boss = Boss(4.5f);
    ASSERT_NE(boss, nullptr);
    Target({-3, 0.1f}); // in front of him once he turns
    ASSERT_TRUE(Until([&] { return !boss->FacingRight(); }, Seconds(4)));
    EXPECT_GT(boss->TimeToDrop(), 1.9f);
    Frames(2);
    EXPECT_EQ(State(boss), "GetBomb");
    ASSERT_NE(boss->LandingMark(), nullptr) << "the landing mark shows during the warning";
    EXPECT_NEAR(boss->LandingMark()->transform().Position().x, -3, 1e-3f);
    EXPECT_FALSE(boss->BombInFlight());
    Frames(Seconds(1.7f));
    EXPECT_FALSE(boss->BombInFlight()) << "two seconds of warning";
    ASSERT_TRUE(Until([&] { return boss->BombInFlight(); }, Seconds(1)));
    // The bomb comes down where the mark is, and the blast sends him walking.
    ASSERT_TRUE(Until([&] { return !boss->BombInFlight(); }, Seconds(4)));
    EXPECT_EQ(boss->LandingMark(), nullptr);
    EXPECT_TRUE(boss->IsMove());
    Frames(2);
    EXPECT_EQ(State(boss), "Walk");
}

TEST_F(BossesTest, ACharacterRightAboveHimAtTheTurnGetsABomb) {
    HerMajor* boss = Boss(4.5f, 5);
    ASSERT_NE(boss, nullptr);
    eng::GameObject* hero = Target({5, 4});
    ASSERT_TRUE(Until([&] { return !boss->FacingRight(); }, Seconds(4)));
    hero->transform().SetPosition(eng::Vec2{X(boss), 4});
    EXPECT_GT(boss->TimeToDrop(), 0) << "the turn took a bomb";
    ASSERT_TRUE(Until([&] { return boss->BombInFlight(); }, Seconds(3)));
}

TEST_F(BossesTest, HeHopsOnceAtTheJumpPointOnEachWay) {
    HerMajor* boss = Boss(0, 8, 3);
    ASSERT_NE(boss, nullptr);
    Target({30, 1});
    Frames(1);
    ASSERT_EQ(boss->CurrentJumpPoint(), boss->jumpPoint2.Get()) << "the one with the larger x first";
    ASSERT_TRUE(Until([&] { return boss->IsJumped(); }, Seconds(3)));
    EXPECT_NEAR(X(boss), 3, 0.2f);
    float top = 0;
    for (int i = 0; i < Seconds(1.5f); ++i) {
        Frames(1);
        top = std::max(top, boss->transform().Position().y);
    }
    EXPECT_GT(top, 0.5f) << "the animation's OnJump lifted him";
    ASSERT_TRUE(Until([&] { return !boss->FacingRight(); }, Seconds(4)));
    EXPECT_FALSE(boss->IsJumped());
    EXPECT_EQ(boss->CurrentJumpPoint(), boss->jumpPoint1.Get()) << "the turn switched jump points";
}

TEST_F(BossesTest, WithoutHisAnimationCallsOrABlastHeWalksOnAfterATimeout) {
    // No animator: OnJump and DropBomb never come.
    HerMajor* boss = Boss(2, 8, 3);
    ASSERT_NE(boss, nullptr);
    boss->gameObject()->GetComponent<eng::Animator>()->SetEnabled(false);
    Target({30, 1});
    ASSERT_TRUE(Until([&] { return boss->IsJumped(); }, Seconds(2)));
    EXPECT_FALSE(boss->IsMove());
    EXPECT_TRUE(Until([&] { return boss->IsMove(); }, Seconds(HerMajor::ANIMATION_TIMEOUT + 0.2f)));
    // The throw that never comes, at the turn that has the character in front (the left limit's).
    ASSERT_TRUE(Until([&] { return boss->TimeToDrop() > 0; }, Seconds(20)));
    EXPECT_TRUE(Until([&] { return boss->IsMove(); },
                      Seconds(boss->bombWaitTime + HerMajor::ANIMATION_TIMEOUT + 0.2f)));
    EXPECT_FALSE(boss->BombInFlight());
    EXPECT_EQ(boss->LandingMark(), nullptr);
}

// --- hit points and death ---------------------------------------------------------------------------------

TEST_F(BossesTest, InALaterStageHeHasTwiceHisHitPoints) {
    for (int stage : {0, 1, 2}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        Record(stage);
        HerMajor* boss = Boss(0);
        ASSERT_NE(boss, nullptr);
        Frames(1);
        ASSERT_NE(boss->EnemyRecord(), nullptr);
        const int hp = stage > 0 ? 80 : 40;
        EXPECT_EQ(boss->EnemyRecord()->MaxHP(), hp);
        EXPECT_EQ(boss->EnemyRecord()->HP(), hp);
        for (eng::GameObject* o : world().Objects())
            if (o->Name() == "Game flow" || o->Name() == "HerMajor") world().Destroy(o);
        Frames(1);
    }
}

TEST_F(BossesTest, AfterHisDeathNothingPlaysOverDeathAndNoBikerIsAnnounced) {
    HerMajor* boss = Boss(4.5f);
    ASSERT_NE(boss, nullptr);
    Target({-3, 0.1f});
    eng::GameObject* c = Point("Creator", {0, 0});
    auto* creator = c->AddComponent<HMMotoSwineCreator>();
    creator->motoSwinePref = "Enemies/MotoSwine";
    creator->spawnPoint = Point("Spawn", {-30, 0.02f});
    auto* traffic = Point("Traffic", {0, 0})->AddComponent<HMMotoSwineController>();
    traffic->hMMotoSwineCreators = {creator};
    traffic->boss = boss;
    ASSERT_TRUE(Until([&] { return boss->BombInFlight(); }, Seconds(6)));
    if (creator->IsActive()) {
        ASSERT_TRUE(Until([&] { return !creator->IsActive(); }, Seconds(30)));
    }
    boss->Kill();
    ASSERT_TRUE(Until([&] { return !boss->BombInFlight(); }, Seconds(12))) << "the bomb still goes off";
    Frames(Seconds(5));
    EXPECT_EQ(State(boss), "Death") << "no Idle or GetBomb over his death";
    EXPECT_EQ(boss->LandingMark(), nullptr);
    EXPECT_FALSE(creator->IsActive()) << "no biker once he is dead";
}

TEST_F(BossesTest, BeatingHimReachesTheAchievementOfEachHeroInTheScene) {
    // The store keeps what was reached: the heroes come in an order where each case adds at most one key.
    Record(0);
    struct Case {
        const char* hero;
        bool marvik, gorvan; // reached so far
    };
    for (const Case& c : {Case{"Characters/Drubek", false, false}, Case{"Characters/Marvik", true, false},
                          Case{"Characters/Gorvan", true, true}}) {
        SCOPED_TRACE(c.hero);
        game::PlayerController* hero = Hero({-10, 0.02f}, c.hero, 30);
        HerMajor* boss = Boss(0);
        ASSERT_NE(boss, nullptr);
        Frames(2);
        boss->Kill();
        Frames(1);
        EXPECT_EQ(game::Achievements::IsReached("DEFEAT_HANS_MARVIK"), c.marvik);
        EXPECT_EQ(game::Achievements::IsReached("DEFEAT_HANS_GORVAN"), c.gorvan);
        world().Destroy(hero->gameObject());
        world().Destroy(boss->gameObject());
        Frames(1);
    }
}

// --- the bikers -------------------------------------------------------------------------------------------

class BikersTest : public BossesTest {
protected:
    HMMotoSwineCreator* Creator(float side, bool isLeft) {
        eng::GameObject* c = Point(isLeft ? "CreatorLeft" : "CreatorRight", {side, 0});
        auto* creator = c->AddComponent<HMMotoSwineCreator>();
        eng::GameObject* arrow = eng::Instantiate(services(), "Enemies/HMArrow", eng::Vec3{side, 3, 0});
        creator->hmArrow = arrow->GetComponent<game::HMMotoSwineArrow>();
        creator->motoSwinePref = "Enemies/MotoSwine";
        creator->spawnPoint = Point("Spawn", {side, 0.02f});
        eng::GameObject* d = Point("Destroyer", {-side, 1});
        d->SetLayer(eng::Layers::NameToLayer("Enemy"));
        d->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 4});
        creator->destroyer = d;
        creator->isLeft = isLeft;
        return creator;
    }
    int Bikers() { return CountNamed("MotoSwine"); }
};

TEST_F(BikersTest, OneBikerAtATimeAnnouncedByItsArrowFromAFreeCreator) {
    HMMotoSwineCreator* right = Creator(-15, false); // drives right, from the left edge
    HMMotoSwineCreator* left = Creator(15, true);
    Frames(1);
    EXPECT_TRUE(left->hmArrow->Sprite()->FlipX()) << "the left-going side's arrow is mirrored";
    EXPECT_FALSE(right->hmArrow->Sprite()->FlipX());
    auto* traffic = Point("Traffic", {0, 0})->AddComponent<HMMotoSwineController>();
    traffic->hMMotoSwineCreators = {right, left};
    Frames(Seconds(1.9f));
    EXPECT_FALSE(right->IsActive() || left->IsActive()) << "the first check comes after the interval";
    Frames(Seconds(0.2f));
    ASSERT_TRUE(right->IsActive() != left->IsActive()) << "exactly one announced";
    HMMotoSwineCreator* busy = right->IsActive() ? right : left;
    EXPECT_TRUE(busy->hmArrow->IsShown());
    EXPECT_EQ(Bikers(), 0) << "the warning comes first";
    Frames(Seconds(2));
    EXPECT_FALSE(busy->hmArrow->IsShown());
    ASSERT_EQ(Bikers(), 1);
    game::MotoSwine* bike = busy->Biker();
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->FacingRight(), busy == right);
    // While it drives, no other warning starts, however many checks pass.
    Frames(Seconds(2.5f));
    EXPECT_EQ(Bikers(), 1);
    EXPECT_FALSE((busy == right ? left : right)->IsActive());
    // It reaches its destroyer: the creator is free, and the next check starts another.
    ASSERT_TRUE(Until([&] { return !busy->IsActive(); }, Seconds(6)));
    EXPECT_TRUE(Until([&] { return right->IsActive() || left->IsActive(); }, Seconds(2.1f)));
}

TEST_F(BikersTest, BothSidesComeUpAndNoCreatorsMeansNoBikers) {
    HMMotoSwineCreator* right = Creator(-15, false);
    HMMotoSwineCreator* left = Creator(15, true);
    auto* traffic = Point("Traffic", {0, 0})->AddComponent<HMMotoSwineController>();
    traffic->hMMotoSwineCreators = {right, left};
    int rights = 0, lefts = 0;
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(Until([&] { return right->IsActive() || left->IsActive(); }, Seconds(4)));
        (right->IsActive() ? rights : lefts)++;
        right->Disable();
        left->Disable();
        Frames(1);
    }
    EXPECT_GT(rights, 0);
    EXPECT_GT(lefts, 0);
    // An empty list, or one whose creators are gone, announces nothing and does not crash.
    auto* empty = Point("Empty traffic", {0, 0})->AddComponent<HMMotoSwineController>();
    empty->hMMotoSwineCreators = {eng::Handle<HMMotoSwineCreator>()};
    traffic->SetEnabled(false);
    Frames(Seconds(5));
    EXPECT_FALSE(right->IsActive() || left->IsActive());
}

} // namespace
