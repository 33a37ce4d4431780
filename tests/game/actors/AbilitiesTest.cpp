// The three abilities in real scenes, from the heroes' real templates: Gorvan's reload and its saved level,
// Drubek's sleep (no hits, the kill zone, the drift, the cooldown, the collider), Marvik's clone (detonation,
// reload, the aid kit, the two achievements) and the clone's blast, which counts only its own kills.
#include "ActorsFixture.h"
#include "TestDoubles.h"

#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsMonitor.h"
#include "game/actors/DamagerBehaviour.h"
#include "game/actors/Drubek.h"
#include "game/actors/Gorvan.h"
#include "game/actors/KillZone.h"
#include "game/actors/Marvik.h"
#include "game/actors/MarvikClone.h"
#include "game/actors/ShootController.h"
#include "game/core/Game.h"
#include "game/enemies/CloneExpolosion.h"
#include "game/objects/AidKit.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

using game::Drubek;
using game::Gorvan;
using game::Marvik;
using game::MarvikClone;

// The tests play the abilities as a player would: they place a hero on the ground, press keys or
// set input flags, run frames, and read the hero, the objects in the world and the achievement
// state. Record comes before the hero when a test needs a saved ability level or a reached key,
// because both depend on a Game object with player data. Effects that hang on animation events,
// physics or destruction show only after further frames, so the number of frames between steps is
// part of each test.
class AbilitiesTest : public ActorsTest {
protected:
    // The fixture's context is fresh for each test; a table case that calls SetUp again starts a new run's
    // achievements in it: nothing reached, the monitor's counters at zero.
    void SetUp() override {
        ActorsTest::SetUp();
        context.achievements.save.reset();
        context.achievements.monitor = {};
    }

    // The game object, with a new record whose entry `character` has ability level `level` (no record when
    // `level` is none; no entry when `character` is empty).
    void Record(std::optional<int> level, const std::string& character) {
        game::Game* g = world().CreateObject("Game flow")->AddComponent<game::Game>();
        Frames(1);
        // The Game object still exists here, but no slot is loaded, so there is no record to read
        // a level from.
        if (!level) return;
        g->PlayerData().NewGame(0);
        auto& characters = g->PlayerData().SaveData()->characters;
        // Leaves at most the one entry asked for. Passing "Marvik" in a test of Gorvan is how a
        // record without Gorvan's entry is made.
        std::erase_if(characters, [&](const game::CharacterData& c) { return c.nameSO != character; });
        if (game::CharacterData* entry = g->PlayerData().SaveData()->GetCharacter(character))
            entry->abilityLevel = *level;
    }
    // "attack" down in one frame, up in the next.
    void TapAttack() {
        // The release needs a frame of its own, or the next tap would not be a new press. One tap
        // therefore costs two frames.
        Key(SDLK_LCTRL, true);
        Frames(1);
        Key(SDLK_LCTRL, false);
        Frames(1);
    }
    // The hero starts just above the ground, and the 20 frames let him land and start up, which
    // includes applying a saved level. The result is null when the template's controller is not a
    // T, so a wrong path shows up as a null hero.
    template <class T> T* Standing(const std::string& path, float x = 0, int hp = 30) {
        Ground();
        auto* hero = dynamic_cast<T*>(Hero({x, 0.02f}, path, hp));
        Frames(20);
        return hero;
    }
    // Asks the list itself, because Achievements::IsReached answers false when no slot is loaded.
    // The int lets tests compare it with 1 or 0.
    static int Reached(const char* key) { return game::Achievements::achSave().Contains(key) ? 1 : 0; }
    int Clones() { return CountNamed("MarvikClone"); }
};

// --- Gorvan ---------------------------------------------------------------------------------------------

TEST_F(AbilitiesTest, GorvansReloadFollowsTheSavedLevelAndOnlyIt) {
    struct Case {
        const char* what;
        std::optional<int> level;
        const char* entry;
        float reload;
        // The first shot goes at once and then one per reload: 0.3 s gives shots at 0, 0.3 and so
        // on to 1.8, seven in all; 1/1.5 s gives 0, 0.67 and 1.33, three; 0.5 s gives four. A shot
        // due at 2.0 falls outside.
        int shotsIn2s;
        bool warned;
    };
    // The template's own reload is set to 0.3 s so that "kept" and "from the record" differ.
    const Case cases[] = {
        {"no record: the template's reload", std::nullopt, "", 0.3f, 7, false},
        {"record without his entry: no bonus", 0, "Marvik", 0.3f, 7, false},
        {"level 0", 0, "Gorvan", 1.0f, 2, false},
        {"level 1", 1, "Gorvan", 1 / 1.5f, 3, false},
        {"level 2: twice a second", 2, "Gorvan", 0.5f, 4, false},
        {"level 7 is clamped to 2", 7, "Gorvan", 0.5f, 4, true},
        {"level -3 is clamped to 0", -3, "Gorvan", 1.0f, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest calls SetUp and TearDown once per test, so the loop does it for each row.
        // Tearing down first keeps the calls paired: the framework's SetUp is undone here, and the
        // last row's SetUp is undone by the framework.
        TearDown();
        SetUp();
        eng::LogCapture log;
        Record(c.level, c.entry);
        Ground();
        auto* gorvan = dynamic_cast<Gorvan*>(Hero({0, 0.02f}, "Characters/Gorvan"));
        ASSERT_NE(gorvan, nullptr);
        // Set after the hero is made but before his first frames, in which the saved level is
        // applied. A row with a level overwrites this value, and the first two rows keep it.
        gorvan->gameObject()->GetComponent<game::ShootController>()->reloadTime = 0.3f;
        Frames(20);
        ASSERT_NE(gorvan->Shooter(), nullptr);
        EXPECT_NEAR(gorvan->Shooter()->reloadTime, c.reload, 1e-4f);
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "ability level"), c.warned);
        // Pressed on every other frame for two seconds: the reload alone decides.
        for (int i = 0; i < Seconds(2) / 2; ++i)
            TapAttack();
        ASSERT_TRUE(game::AchievementsMonitor::Counters().gorvanShotCounters.has_value());
        // The monitor keeps a shot for twelve seconds, so all shots of these two seconds are still
        // in the list and its size is the number fired.
        EXPECT_EQ(game::AchievementsMonitor::Counters().gorvanShotCounters->size(),
                  static_cast<std::size_t>(c.shotsIn2s));
        EXPECT_TRUE(gorvan->abilityUsed);
    }
}

TEST_F(AbilitiesTest, GorvanFiresTheWayHeFacesOnlyWhileTheInputIsHis) {
    // Without this there would be no played sounds to search at the end.
    EnableSound();
    auto* gorvan = Standing<Gorvan>("Characters/Gorvan");
    game::InputController::State().listener = game::InputController::LISTENER_DIALOG;
    TapAttack();
    EXPECT_EQ(CountNamed("GorvanBullet"), 0) << "no shot in a dialog";
    EXPECT_FALSE(gorvan->abilityUsed);
    game::InputController::State().listener = game::InputController::LISTENER_PLAYER;
    // He faces right at first, so turning him shows that the shot follows his facing and not a
    // fixed direction.
    gorvan->Flip();
    TapAttack();
    // Asserted, since the bullet found next is used without a null check.
    ASSERT_EQ(CountNamed("GorvanBullet"), 1);
    eng::GameObject* bullet = world().Find("GorvanBullet");
    const float x0 = bullet->transform().Position().x;
    Frames(5);
    EXPECT_LT(bullet->transform().Position().x, x0) << "facing left, the shot flies left";
    Frames(1);
    bool shotSound = false;
    for (const auto& s : SoundsPlayed())
        shotSound = shotSound || s.name.find("Sounds/shot") != std::string::npos;
    EXPECT_TRUE(shotSound);
}

TEST_F(AbilitiesTest, GorvansGunFliesOffOnceWhenHeDies) {
    auto* gorvan = Standing<Gorvan>("Characters/Gorvan");
    eng::Rigidbody2D* gun = gorvan->gunRigid.Get();
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->gameObject()->ActiveInHierarchy());
    gorvan->Kill();
    // Kill only starts the death. The gun is released by an event in the clip, so the clip needs
    // time to reach it.
    Frames(Seconds(1));
    EXPECT_TRUE(gun->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(gun->gameObject()->Parent(), nullptr) << "no longer in his hand";
    EXPECT_LT(gun->transform().Position().x, Pos(gorvan).x) << "thrown backwards";
    const eng::Vec2 landed = gun->transform().Position().XY();
    gorvan->OnGunFall(); // the clip's event again: nothing more happens
    Frames(Seconds(1));
    // The gun may still roll a little, hence the wide margin; a second throw would carry it
    // further.
    EXPECT_NEAR(gun->transform().Position().x, landed.x, 0.3f);
    EXPECT_GT(gun->transform().Position().y, -0.5f) << "it rests on the ground";
}

// --- Drubek ---------------------------------------------------------------------------------------------

TEST_F(AbilitiesTest, SleepingDrubekTakesNoHitsButAKillZoneTakesHim) {
    auto* drubek = Standing<Drubek>("Characters/Drubek");
    TapAttack();
    ASSERT_TRUE(drubek->IsSleep());
    EXPECT_TRUE(drubek->abilityUsed);
    // False means the hit was refused. The same call returns true for a hero who is awake.
    EXPECT_FALSE(drubek->OnDamage(10, {-1, 0}, nullptr)) << "an enemy's touch or a bullet";
    auto* thorns = Area<game::DamagerBehaviour>(Pos(drubek) + eng::Vec2{0, 0.3f}, {2, 1});
    thorns->damage = 10;
    // With this off the area hurts on every step of contact and not just on entry, so a single hit
    // that got through would take him from 30 to 20.
    thorns->isOnlyEnterDamage = false;
    Frames(Seconds(2));
    EXPECT_EQ(drubek->Player()->HP(), 30) << "thorns, every step for two seconds";
    Area<game::KillZone>(Pos(drubek) + eng::Vec2{0, 0.3f}, {2, 1});
    Frames(3);
    EXPECT_FALSE(drubek->Player()->IsAlive());
}

TEST_F(AbilitiesTest, AnAirborneSleeperDriftsUntilHeLandsAndLiesStillOnTheGround) {
    auto* drubek = Standing<Drubek>("Characters/Drubek");
    Key(SDLK_RIGHT, true);
    PressJump();
    Frames(15); // past the ground's grace period: airborne
    ReleaseJump();
    ASSERT_FALSE(drubek->Grounded());
    TapAttack();
    ASSERT_TRUE(drubek->IsSleep());
    EXPECT_EQ(drubek->LastInput(), 1) << "the direction held, from the flags every device sets";
    // Released while he is still in the air, so the drift that follows can come only from the
    // direction stored when he fell asleep.
    Key(SDLK_RIGHT, false);
    const float asleepAt = Pos(drubek).x;
    Frames(10);
    EXPECT_GT(Pos(drubek).x, asleepAt + 0.4f) << "still drifting right in the air";
    // The limit of two seconds ends the test with a failed assertion instead of an endless loop if
    // he never lands.
    for (int i = 0; i < Seconds(2) && !drubek->Grounded(); ++i)
        Frames(1);
    ASSERT_TRUE(drubek->Grounded());
    // Lets the motion of the landing die out, so the position taken next is one at rest.
    Frames(30);
    const float landedAt = Pos(drubek).x;
    Key(SDLK_RIGHT, true);
    Frames(30);
    EXPECT_NEAR(Pos(drubek).x, landedAt, 0.05f) << "asleep on the ground, input moves nothing";
    // Landing has cleared the stored direction, and the key held since then has not set it again.
    EXPECT_EQ(drubek->LastInput(), 0);
}

TEST_F(AbilitiesTest, WakingStartsTheCooldownAndRestoresTheTemplatesCollider) {
    Record(1, "Drubek");
    auto* drubek = Standing<Drubek>("Characters/Drubek");
    auto* box = drubek->gameObject()->GetComponent<eng::BoxCollider2D>();
    // Taken from the template before he sleeps, so the check after waking does not rely on fixed
    // numbers.
    const eng::Vec2 size = box->Size(), offset = box->Offset();
    TapAttack();
    ASSERT_TRUE(drubek->IsSleep());
    EXPECT_EQ(box->Size(), Drubek::SLEEP_SIZE);
    EXPECT_FALSE(drubek->OnDamage(1, {-1, 0}, nullptr)) << "untouchable asleep";
    // Without a tilt the check for an upright pose would pass even if waking never touched the
    // rotation.
    drubek->transform().SetRotation(70); // tipped over while asleep
    TapAttack();
    ASSERT_FALSE(drubek->IsSleep());
    EXPECT_EQ(box->Size(), size);
    EXPECT_EQ(box->Offset(), offset);
    EXPECT_FLOAT_EQ(drubek->transform().Rotation(), 0) << "upright again";
    // The margin covers the tap's release frame, which has already used up a little of the
    // cooldown.
    EXPECT_NEAR(drubek->SleepCooldownTime(), 2, 0.05f) << "3 s over the factor 1.5 of level 1";
    // The next tap comes about 1.8 s into the two-second cooldown, too early. The further 0.3 s
    // puts the last one past its end.
    Frames(Seconds(1.8f));
    TapAttack();
    EXPECT_TRUE(drubek->OnDamage(1, {-1, 0}, nullptr)) << "awake, hits count again";
    EXPECT_FALSE(drubek->IsSleep()) << "refused while the cooldown runs";
    Frames(Seconds(0.3f));
    TapAttack();
    EXPECT_TRUE(drubek->IsSleep()) << "accepted once it has run out";
}

TEST_F(AbilitiesTest, JumpWakesASleeperAndJumpsInTheSameFrame) {
    auto* drubek = Standing<Drubek>("Characters/Drubek");
    TapAttack();
    ASSERT_TRUE(drubek->IsSleep());
    PressJump();
    Frames(1);
    EXPECT_FALSE(drubek->IsSleep());
    // The full jump speed, with nothing lost yet to gravity, shows that waking did not use up the
    // frame of the press.
    EXPECT_FLOAT_EQ(Body(drubek).Velocity().y, 13);
    EXPECT_GT(drubek->SleepCooldownTime(), 0);
}

// After a jump and the air jump he naps in the air, lands, and the roll leaves him on his side or his back
// with "GroundCheck" turned away from the floor: he still lies on the ground, and "jump" still wakes him.
class SleeperLyingTest : public AbilitiesTest, public ::testing::WithParamInterface<float> {};

TEST_P(SleeperLyingTest, JumpStillWakesHimAndJumps) {
    auto* drubek = Standing<Drubek>("Characters/Drubek");
    PressJump();
    Frames(15);
    ReleaseJump();
    // A frame with the button up makes the next press a new one, which the air jump needs.
    Frames(1);
    PressJump();
    Frames(1);
    ReleaseJump();
    ASSERT_FALSE(drubek->DoubleJumpAvailable()) << "both jumps spent";
    TapAttack();
    ASSERT_TRUE(drubek->IsSleep());
    // Set by hand once he is asleep, so each angle is tried directly and does not depend on how
    // the physics would roll him.
    drubek->transform().SetRotation(GetParam());
    // Time to fall and come to rest. Being grounded must then hold at each angle, because the jump
    // below depends on it.
    Frames(Seconds(2));
    EXPECT_TRUE(drubek->Grounded()) << "lying at " << drubek->transform().Rotation() << " degrees";
    PressJump();
    Frames(1);
    EXPECT_FALSE(drubek->IsSleep());
    EXPECT_FLOAT_EQ(Body(drubek).Velocity().y, 13);
}

INSTANTIATE_TEST_SUITE_P(OnHisFeetSideAndBack, SleeperLyingTest, ::testing::Values(0.0f, 90.0f, 180.0f));

// --- Marvik and his clone -------------------------------------------------------------------------------

TEST_F(AbilitiesTest, ASecondPressDetonatesTheCloneWhileTheReloadRuns) {
    auto* marvik = Standing<Marvik>("Characters/Marvik");
    TapAttack();
    Frames(20); // the clip's event makes it
    ASSERT_NE(marvik->Clone(), nullptr);
    EXPECT_EQ(Clones(), 1);
    EXPECT_GT(marvik->Clone()->transform().Position().x, Pos(marvik).x) << "in front of him";
    // The reload must still be running here, or the next press would not show that detonating
    // ignores it.
    ASSERT_FALSE(marvik->IsReady()) << "the reload of 1 s still runs";
    TapAttack();
    EXPECT_EQ(marvik->Clone(), nullptr);
    // Marvik lets go of the clone at once, but the object leaves the world only after another
    // frame.
    Frames(1);
    EXPECT_EQ(Clones(), 0);
    EXPECT_EQ(CountNamed("CloneExplosion"), 1);
    // Cleared so that the check below sees the effect of the next press alone. That press counts
    // as use of the ability even though it makes no clone.
    marvik->abilityUsed = false;
    TapAttack(); // no clone and the reload still running
    Frames(20);
    EXPECT_TRUE(marvik->abilityUsed);
    EXPECT_EQ(Clones(), 0);
    Frames(Seconds(1));
    TapAttack();
    Frames(20);
    EXPECT_EQ(Clones(), 1) << "ready again";
}

TEST_F(AbilitiesTest, OnePressMakesOneCloneHoweverOftenTheEventComes) {
    auto* marvik = Standing<Marvik>("Characters/Marvik");
    TapAttack();
    Frames(20);
    // The press was spent on the first clone, so events without a new press must not make another.
    marvik->OnClone();
    marvik->OnClone();
    Frames(1);
    EXPECT_EQ(Clones(), 1);
}

TEST_F(AbilitiesTest, AHeldTouchButtonTogglesAnAbilityOnce) {
    auto* marvik = Standing<Marvik>("Characters/Marvik", -4);
    // Both heroes read the same input flag, so one touch tests the two abilities together. They
    // stand eight units apart to stay out of each other's way.
    auto* drubek = dynamic_cast<Drubek*>(Hero({4, 0.02f}, "Characters/Drubek"));
    Frames(20);
    // The on-screen fire button reads as pressed on every frame it is held.
    game::InputController::State().IS_FIRE = true;
    // The clone appears within about 20 frames, so half a second keeps the button held well after
    // it stands, when a repeated press would detonate it.
    Frames(Seconds(0.5f));
    EXPECT_EQ(Clones(), 1) << "made once and not blown up by the same touch";
    EXPECT_TRUE(drubek->IsSleep()) << "asleep once, not woken by the same touch";
    game::InputController::State().IS_FIRE = false;
    // One frame with the flag off is what makes the next touch a new one.
    Frames(1);
    game::InputController::State().IS_FIRE = true;
    Frames(1);
    game::InputController::State().IS_FIRE = false;
    Frames(1);
    EXPECT_EQ(marvik->Clone(), nullptr) << "a new touch blows it up";
    EXPECT_FALSE(drubek->IsSleep()) << "and wakes him";
}

TEST_F(AbilitiesTest, TheCloneIsAHerosTargetButNotTaggedOne) {
    auto* marvik = Standing<Marvik>("Characters/Marvik", 0, 30);
    TapAttack();
    Frames(20);
    MarvikClone* clone = marvik->Clone();
    ASSERT_NE(clone, nullptr);
    // The layer makes the clone something that hits and pickups can find, while the missing tag
    // keeps it from being taken for the hero himself.
    EXPECT_EQ(clone->gameObject()->Layer(), eng::Layers::NameToLayer("Player"));
    EXPECT_FALSE(clone->gameObject()->CompareTag("Player"));
    EXPECT_EQ(clone->DamagePriority(), 10);
    // An aid kit the clone touches heals Marvik.
    marvik->OnDamage(12, {-5, 0}, nullptr);
    // 30 - 12 = 18, which leaves room for the kit's 10 points, so the 28 expected below is the
    // full healing.
    ASSERT_EQ(marvik->Player()->HP(), 18);
    auto* kit = Area<game::AidKit>(clone->transform().Position().XY() + eng::Vec2{0, 0.5f}, {1, 1}, "Pickup");
    kit->hp = 10;
    Frames(3);
    EXPECT_EQ(marvik->Player()->HP(), 28);
    EXPECT_EQ(clone->Clone()->HP(), clone->Clone()->MaxHP()) << "the clone's own points untouched";
}

TEST_F(AbilitiesTest, MarvikDyingBesideHisCloneReachesItsAchievement) {
    // A key is recorded only when player data exists, so the Game object is needed for the
    // achievement and not just for the level.
    Record(0, "Marvik");
    // The case without a clone has to come first: nothing clears the reached keys between the
    // rounds, so the other order would leave the key set where 0 is expected.
    for (bool withClone : {false, true}) {
        SCOPED_TRACE(withClone ? "the clone stands" : "no clone");
        auto* marvik = dynamic_cast<Marvik*>(Hero({withClone ? 5.0f : -5.0f, 0.02f}, "Characters/Marvik"));
        Ground();
        Frames(20);
        if (withClone) {
            TapAttack();
            Frames(20);
            ASSERT_NE(marvik->Clone(), nullptr);
        }
        marvik->Kill();
        Frames(5);
        EXPECT_EQ(Reached(Marvik::ALIVE_CLONE_DEAD_MARVIK), withClone ? 1 : 0);
        if (withClone) {
            EXPECT_EQ(Clones(), 1) << "the clone stays until it is killed";
        }
    }
}

// A blast of the clone among targets with 10 hit points each.
class CloneBlastTest : public AbilitiesTest {
protected:
    // A still target for the blast: without gravity it stays where it is put and needs no ground.
    // The spy records the damage that arrives, and its enemy holds the hit points that decide
    // whether the blast kills.
    TargetSpy* Target(eng::Vec2 at, int hp, const std::string& layer = "Enemy") {
        eng::GameObject* o = world().CreateObject("Target");
        o->SetLayer(eng::Layers::NameToLayer(layer));
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* spy = o->AddComponent<TargetSpy>();
        spy->enemy->SetMaxHP(hp);
        return spy;
    }
    // Made directly at the origin, with no Marvik behind it, so the damage is the effect's own and
    // no level is added.
    game::CloneExpolosion* Blast() {
        eng::GameObject* o = eng::Instantiate(services(), "Effects/CloneExplosion", eng::Vec3{0, 0, 0});
        o->SetLayer(0);
        return o->GetComponent<game::CloneExpolosion>();
    }
};

TEST_F(CloneBlastTest, CountsOnlyTheEnemiesItKillsItself) {
    Record(0, "Marvik");
    struct Case {
        const char* what;
        int firstHp, secondHp;
        bool secondAlreadyDead;
        int kills;
    };
    // The blast deals 15, which kills a target with 10 points and leaves 25 of 40.
    const Case cases[] = {
        {"two killed: the double kill", 10, 10, false, 2},
        {"one survives", 10, 40, false, 1},
        {"a corpse in the blast adds nothing", 10, 10, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context.achievements.save.reset(); // each case starts with nothing reached
        // Dropping the copy in memory is not enough. Reaching a key stores it at once, so
        // achSave() can read the first row's key back, and the list it returns has to be emptied
        // as well.
        game::Achievements::achSave().reachedAchievements.clear();
        TargetSpy* a = Target({0.5f, 0.3f}, c.firstHp);
        TargetSpy* b = Target({-0.5f, 0.3f}, c.secondHp);
        // Killed before the blast exists, so this death cannot be its work and must not be
        // counted.
        if (c.secondAlreadyDead) b->enemy->Die();
        game::CloneExpolosion* blast = Blast();
        ASSERT_NE(blast, nullptr);
        EXPECT_EQ(blast->damage, 15) << "its own damage, no descriptor";
        Frames(3);
        EXPECT_FALSE(a->damages.empty());
        EXPECT_EQ(blast->DamageCount(), c.kills);
        EXPECT_EQ(Reached(game::CloneExpolosion::CLONE_DOUBLE_KILL), c.kills == 2 ? 1 : 0);
        // The targets are removed by hand, and the wait after them lets this blast finish before
        // the next row places new ones.
        world().Destroy(a->gameObject());
        world().Destroy(b->gameObject());
        Frames(Seconds(2.5f));
    }
}

TEST_F(CloneBlastTest, HurtsTheHeroButDoesNotCountHim) {
    Record(0, "Marvik");
    Ground(-0.5f);
    // The hero stands just above ground at -0.5, within reach of a blast at the origin, and the
    // enemy is on the other side.
    game::PlayerController* hero = Hero({0.3f, -0.48f}, "Characters/Gorvan");
    Frames(5);
    const int hp = hero->Player()->HP();
    TargetSpy* enemy = Target({-0.5f, 0.3f}, 10);
    game::CloneExpolosion* blast = Blast();
    Frames(3);
    EXPECT_EQ(hero->Player()->HP(), hp - 15) << "the blast spares nobody";
    EXPECT_FALSE(enemy->enemy->IsAlive());
    // Two were hurt but only the enemy counts, so the double kill stays unreached.
    EXPECT_EQ(blast->DamageCount(), 1);
    EXPECT_EQ(Reached(game::CloneExpolosion::CLONE_DOUBLE_KILL), 0);
}

TEST_F(AbilitiesTest, TheClonesBlastGrowsWithMarviksLevel) {
    Record(2, "Marvik");
    auto* marvik = Standing<Marvik>("Characters/Marvik");
    TapAttack();
    Frames(20);
    ASSERT_NE(marvik->Clone(), nullptr);
    // Killed by other means than a second press, which shows that the clone explodes then too and
    // still passes on Marvik's level.
    marvik->Clone()->Kill();
    Frames(1);
    eng::GameObject* blast = world().Find("CloneExplosion");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->Layer(), 0);
    // Ten more for each level on top of the 15 of its own: level 2 gives 35.
    EXPECT_EQ(blast->GetComponent<game::CloneExpolosion>()->damage, 15 + 2 * 10);
}

} // namespace
