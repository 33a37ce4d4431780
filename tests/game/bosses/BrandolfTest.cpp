// Brandolf in real scenes, from the real templates: an outing step by step (the kick that opens his door,
// the run out, the burst, the run home and the door shut behind him), the panic and its cancel on either
// side of the point of no return, the marks, the lava that sends him home or kills him, the run that gives
// up on a point he cannot reach, his doubled hit points in a later stage, the clone's scratch, and the bad
// level data that must not crash him.
#include "game/bosses/BossFixture.h"

#include "game/achievements/Achievements.h"
#include "game/actors/BaseBullet.h"
#include "game/actors/Enemy.h"
#include "game/bosses/Brandolf.h"
#include "game/bosses/BrandolfParts.h"
#include "game/core/Game.h"
#include "game/enemies/CloneExpolosion.h"
#include "game/objects/Door.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

#include <set>
#include <string>
#include <vector>

namespace {

using game::Brandolf;
using game::BrandolfPoint;

// The scene lies along x in this order: home, door, firing spot, death point. The tests rely on
// the gaps: the panic mark at -4 stands between door and firing spot, the mark of no return at 8
// and the lava at 9 between firing spot and death point. Moving one of these values can change
// what he runs past.
constexpr float SPAWN_X = -10;
constexpr float DOOR_X = -8.5f;
constexpr float SHOOT_X = 2;
constexpr float DEATH_X = 14;

// GoogleTest builds a new fixture for every test, so the counters and lists below start empty each
// time. Within one test they add up over several outings unless the test resets them.
class BrandolfTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        EnableSound();
    }
    // Gives null both when the template cannot be instantiated and when its root object has no T,
    // so callers can assert on the one result.
    template <class T> T* Placed(const std::string& path, float x) {
        eng::GameObject* o = eng::Instantiate(services(), path, eng::Vec3{x, 0, 0});
        return o ? o->GetComponent<T>() : nullptr;
    }
    // His bunker on the left: home at SPAWN_X behind a door, the firing spot at SHOOT_X.
    BrandolfPoint* Bunker(bool withDoor = true) {
        auto* point = Point("Bunker", {DOOR_X, 3.5f})->AddComponent<BrandolfPoint>();
        point->spawn = Point("Home", {SPAWN_X, 0.05f});
        point->shootPosition = Point("FiringSpot", {SHOOT_X, 0});
        point->isFacingRight = true;
        if (withDoor) {
            // The fixture keeps the door of the last bunker built with one. After Bunker(false)
            // alone it stays null, so a test that reads door needs a bunker with a door.
            door = Placed<game::Door>("Objects/Door", DOOR_X);
            point->door = door->gameObject();
        }
        return point;
    }
    // Brandolf from his template, started at home (his first frame has run), his death point at DEATH_X.
    Brandolf* Boss() {
        eng::GameObject* o = eng::Instantiate(services(), "Enemies/Brandolf", eng::Vec3{SPAWN_X, 0.05f, 0});
        if (!o) return nullptr;
        auto* boss = o->GetComponent<Brandolf>();
        // The death point and the listener are in place before the frame below, so they are there
        // from his start on.
        boss->deathPoint = Point("DeathPoint", {DEATH_X, 0});
        // Counts ended outings over the whole test. A test with several outings either sets it
        // back to 0 or expects the running total.
        boss->OnEndCycle.Add([this] { ++endCycles; });
        // This frame starts him, so an Init() after Boss() sets out at once. Before his first
        // frame Init() would only note the point.
        Frames(1);
        return boss;
    }
    // A stage-`stage` save record in the game object.
    void Record(int stage) {
        // Called before Boss() where the stage matters: his hit points are already set for the
        // stage after the single frame Boss() runs.
        game::Game* g = world().CreateObject("Game flow")->AddComponent<game::Game>();
        Frames(1);
        g->PlayerData().NewGame(0);
        g->PlayerData().SaveData()->stage = stage;
    }
    // Frames until `done` holds, at most `limit`; false if it never did. Every step he runs is written down,
    // and every bullet seen.
    template <class F> bool Until(Brandolf* b, F done, int limit) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame, and a limit of 3 means at most 3 frames and 4 tests.
        // Frames run directly through Frames() are not watched, so a step that comes and goes
        // there is missing from the list.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
            Watch(b);
        }
        return done();
    }
    void Watch(Brandolf* b) {
        const std::string step = b->CurrentState() ? b->CurrentState()->Name() : "";
        // A step is new when its name or its state object differs from the last one seen. Two runs
        // in a row count as two MoveTo entries if they are two objects, while one run seen over
        // many frames counts once. After a moment without a state, lastState is null, so the next
        // step is listed even if it has the same name as before.
        if (!step.empty() && (steps.empty() || steps.back() != step || b->CurrentState() != lastState))
            steps.push_back(step);
        lastState = b->CurrentState();
        // insert() reports true only the first time an id is seen, so each bullet adds one
        // position: where it was on the first watched frame, not where it ended. Bullets that have
        // since vanished still count.
        for (eng::GameObject* o : world().Objects())
            if (o->GetComponent<game::BaseBullet>() && bullets.insert(o->Id()).second)
                bulletXs.push_back(o->transform().Position().x);
    }
    // Only says that his object has been switched off, which also happens when he reaches the
    // death point. Where he ended must be checked separately through X().
    bool Home(Brandolf* b) const { return !b->gameObject()->ActiveSelf(); }
    bool Played(const std::string& sound) const {
        // The match is on the end of the name including the folder, so "door-open" finds any path
        // ending in "Sounds/door-open" but not one ending in "Sounds/big-door-open".
        for (const SoundPlayed& s : SoundsPlayed())
            if (s.name.ends_with("Sounds/" + sound)) return true;
        return false;
    }
    int Count(const std::string& sound) const {
        int n = 0;
        for (const SoundPlayed& s : SoundsPlayed())
            n += s.name.ends_with("Sounds/" + sound) ? 1 : 0;
        return n;
    }
    static float X(const eng::Component* c) { return c->transform().Position().x; }
    static std::string Anim(Brandolf* b) { return b->Animator()->CurrentState(); }

    game::Door* door = nullptr;
    int endCycles = 0;
    std::vector<std::string> steps;
    // Only compared by address and never read through, so it does not matter whether that state
    // still exists.
    const Brandolf::State* lastState = nullptr;
    std::set<std::uint64_t> bullets;
    std::vector<float> bulletXs;
};

// --- the outing -------------------------------------------------------------------------------------------

TEST_F(BrandolfTest, AnOutingKicksTheDoorRunsOutFiresTenShotsRunsHomeAndShutsTheDoor) {
    BrandolfPoint* bunker = Bunker();
    Brandolf* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CycleName(), "") << "home until he is sent out";
    Frames(2);
    ASSERT_FALSE(door->isOpen);

    boss->Init(bunker);
    // Records the first step by hand, because the 0.9 seconds below run through Frames() and are
    // not watched.
    Watch(boss);
    EXPECT_EQ(boss->CycleName(), "Main");
    EXPECT_TRUE(door->isOpen) << "the kick opens the door at once";
    EXPECT_TRUE(Played("door-open"));
    Frames(Seconds(0.9f));
    EXPECT_NEAR(X(boss), SPAWN_X, 0.05f) << "he stands for the kick";
    EXPECT_EQ(Anim(boss), "KickDoor");

    ASSERT_TRUE(Until(
        boss, [&] { return boss->CurrentState() && boss->CurrentState()->Name() == "Shoot"; }, Seconds(6)));
    EXPECT_GT(X(boss), SHOOT_X) << "he fires from just past his firing spot";
    EXPECT_TRUE(boss->FacingRight());
    ASSERT_TRUE(Until(
        boss, [&] { return Home(boss); }, Seconds(15)));

    // The whole outing is four steps. Shutting the door and vanishing add none, so they must
    // happen as the second run ends.
    EXPECT_EQ(steps, (std::vector<std::string>{"KickDoor", "MoveTo", "Shoot", "MoveTo"}));
    EXPECT_EQ(bullets.size(), 10u) << "a burst of ten";
    for (float x : bulletXs)
        EXPECT_GT(x, SHOOT_X) << "fired the way he faced";
    // The bound is one-sided because he comes home running left and, as at the firing spot, may
    // stop a little past his target. Anything below -9.5 passes, which is well behind the door at
    // -8.5.
    EXPECT_LT(X(boss), SPAWN_X + 0.5f) << "he vanished once he was home";
    EXPECT_EQ(boss->CycleName(), "");
    EXPECT_EQ(boss->CurrentState(), nullptr);
    EXPECT_EQ(endCycles, 1);
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(Played("door-close"));
}

TEST_F(BrandolfTest, SentOutBeforeHisFirstFrameHeRemembersThePointAndSetsOutOnIt) {
    BrandolfPoint* bunker = Bunker();
    // He is built at 20, far from the bunker, so finding him at -10 later proves that the point
    // placed him and not his template. Boss() is not used because it would run the first frame.
    eng::GameObject* o = eng::Instantiate(services(), "Enemies/Brandolf", eng::Vec3{20, 0.05f, 0});
    auto* boss = o->GetComponent<Brandolf>();
    boss->Init(bunker);
    EXPECT_FALSE(boss->IsStarted());
    EXPECT_EQ(boss->CycleName(), "") << "nothing runs before his first frame";
    Frames(1);
    EXPECT_EQ(boss->CycleName(), "Main");
    EXPECT_NEAR(X(boss), SPAWN_X, 0.05f) << "placed at the point's home";
    EXPECT_TRUE(door->isOpen);
}

// --- the panic --------------------------------------------------------------------------------------------

TEST_F(BrandolfTest, APanicRunsForTheDeathPointAndACancelSendsHimHomeOnlyBeforeThePointOfNoReturn) {
    struct Case {
        const char* what;
        bool cancel;
        bool pastNoReturn;
        bool endsAtDeathPoint;
    };
    // Of the three cases only a cancel that comes before the flag is set turns him round;
    // otherwise the run ends at the death point. One boss goes through all three, so each case
    // also shows that he can be sent out again after the one before.
    const Case cases[] = {
        {"no cancel", false, false, true},
        {"cancelled in time", true, false, false},
        {"cancelled too late", true, true, true},
    };
    BrandolfPoint* bunker = Bunker();
    Brandolf* boss = Boss();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        endCycles = 0;
        // The last outing switched his object off, so it must be on again before Init(). After the
        // first case he is beyond 14 and must still get back to firing from the bunker.
        boss->gameObject()->SetActive(true);
        boss->Init(bunker);
        ASSERT_TRUE(Until(
            boss, [&] { return boss->CurrentState() && boss->CurrentState()->Name() == "Shoot"; },
            Seconds(6)));
        boss->Panic();
        EXPECT_EQ(boss->CycleName(), "Panic");
        EXPECT_TRUE(Played("brandolf-panic"));
        const float x = X(boss);
        // The end of the panic is bracketed: 0.2 seconds before panicTime he must still be in it,
        // and 0.4 seconds later, 0.2 past it, he must already be running.
        Frames(Seconds(boss->panicTime - 0.2f));
        EXPECT_EQ(boss->CurrentState()->Name(), "Panic");
        EXPECT_EQ(Anim(boss), "Panic");
        EXPECT_NEAR(X(boss), x, 0.1f) << "caught firing, he stands through the panic";
        Frames(Seconds(0.4f));
        ASSERT_NE(boss->CurrentState(), nullptr);
        EXPECT_EQ(boss->CurrentState()->Name(), "MoveTo");
        // The target tells this run from the run home, since both steps are named MoveTo.
        EXPECT_EQ(static_cast<Brandolf::MoveToState*>(boss->CurrentState())->Target(),
                  boss->deathPoint.Get());
        Frames(Seconds(0.3f));
        EXPECT_GT(X(boss), x + 0.3f) << "running for the death point";
        if (c.cancel) {
            // No marks stand in this scene, so the flag is set by hand. It has to be set before
            // CancelPanic(), which decides by it.
            boss->IsPointOfNoReturn = c.pastNoReturn;
            boss->CancelPanic();
            EXPECT_EQ(boss->CycleName(), "CancelPanic");
        }
        ASSERT_TRUE(Until(
            boss, [&] { return Home(boss); }, Seconds(12)));
        EXPECT_EQ(endCycles, 1);
        if (c.endsAtDeathPoint)
            EXPECT_GT(X(boss), DEATH_X);
        else
            EXPECT_LT(X(boss), SPAWN_X + 0.5f);
        EXPECT_EQ(boss->CycleName(), "");
    }
}

TEST_F(BrandolfTest, TheMarksOnHisWayAreSetAsHePassesThemAndClearedOnTheNextOuting) {
    BrandolfPoint* bunker = Bunker();
    // With the firing spot at 2, the mark at -4 lies behind him when he fires and the one at 8
    // still ahead. So the first flag must be set and the second clear at that moment, and only the
    // run to 14 sets the second.
    ASSERT_NE(Placed<game::BrandolfPointOfPanic>("Enemies/BrandolfPanicMark", -4), nullptr);
    ASSERT_NE(Placed<game::BrandolfPointOfNoReturn>("Enemies/BrandolfNoReturnMark", 8), nullptr);
    Brandolf* boss = Boss();
    boss->Init(bunker);
    Frames(Seconds(1.5f));
    EXPECT_FALSE(boss->IsPointOfPanic) << "not there yet";
    ASSERT_TRUE(Until(
        boss, [&] { return boss->CurrentState() && boss->CurrentState()->Name() == "Shoot"; }, Seconds(6)));
    EXPECT_TRUE(boss->IsPointOfPanic);
    EXPECT_FALSE(boss->IsPointOfNoReturn);
    boss->Panic();
    ASSERT_TRUE(Until(
        boss, [&] { return Home(boss); }, Seconds(12)));
    EXPECT_TRUE(boss->IsPointOfNoReturn) << "he ran past it to his death point";

    boss->gameObject()->SetActive(true);
    boss->Init(bunker);
    // No frame has run since Init(), so it is Init() itself that clears both flags.
    EXPECT_FALSE(boss->IsPointOfPanic);
    EXPECT_FALSE(boss->IsPointOfNoReturn);
}

// --- the lava ---------------------------------------------------------------------------------------------

TEST_F(BrandolfTest, LavaBurnsHimAndSendsHimHomeOrKillsHimWhereHeStands) {
    Record(0);
    // The hero is here for the achievement, which goes by the heroes in the scene. At -30 he
    // stands well clear of the run between -10 and 14.
    ASSERT_NE(Hero({-30, 0.02f}, "Characters/Marvik"), nullptr);
    BrandolfPoint* bunker = Bunker();
    // Two pieces in one place, met in the same step: one burn.
    auto* lava = Placed<game::BrandolfLava>("Enemies/BrandolfLava", 9);
    ASSERT_NE(lava, nullptr);
    ASSERT_NE(Placed<game::BrandolfLava>("Enemies/BrandolfLava", 9), nullptr);
    Brandolf* boss = Boss();
    game::Enemy& record = *boss->EnemyRecord();
    const int full = record.HP();
    for (bool lethal : {false, true}) {
        SCOPED_TRACE(lethal ? "the last hit points" : "plenty left");
        // Leaves exactly one burn's worth of hit points: with 40 left and a damage of 10, the hit
        // takes 30 and the lava takes the last 10. The value of before must be read after this
        // hit, or the check on the burn would include it.
        if (lethal) record.Hit(record.HP() - lava->damage);
        const int before = record.HP();
        boss->gameObject()->SetActive(true);
        boss->Init(bunker);
        ASSERT_TRUE(Until(
            boss, [&] { return boss->CurrentState() && boss->CurrentState()->Name() == "Shoot"; },
            Seconds(6)));
        boss->Panic();
        // Both outcomes end the wait. When he dies his object stays active, so waiting for Home()
        // alone would run to the limit.
        ASSERT_TRUE(Until(
            boss, [&] { return Home(boss) || !boss->IsAlive(); }, Seconds(10)));
        // One damage is taken although two pieces of lava touch him; two burns would show here as
        // twice the damage.
        EXPECT_EQ(record.HP(), before - lava->damage);
        EXPECT_LT(X(boss), DEATH_X) << "the lava stopped him on his way";
        if (!lethal) {
            EXPECT_TRUE(record.IsAlive());
            EXPECT_EQ(Count("lava-death"), 1);
            EXPECT_EQ(endCycles, 1);
            EXPECT_EQ(boss->CycleName(), "");
            EXPECT_FALSE(door->isOpen);
            EXPECT_FALSE(game::Achievements::IsReached("DEFEAT_BRANDOLF_MARVIK"));
        } else {
            EXPECT_FALSE(record.IsAlive());
            EXPECT_TRUE(boss->gameObject()->ActiveSelf()) << "he stays in sight";
            Frames(2);
            EXPECT_EQ(Anim(boss), "Death");
            EXPECT_EQ(boss->CurrentState(), nullptr);
            // The count is not reset between the two passes, so the 1 is from the first pass and
            // the death has added nothing.
            EXPECT_EQ(endCycles, 1) << "a death is no return home";
            EXPECT_TRUE(game::Achievements::IsReached("DEFEAT_BRANDOLF_MARVIK"));
            EXPECT_FALSE(game::Achievements::IsReached("DEFEAT_BRANDOLF_GORVAN")) << "no Gorvan in the scene";
            EXPECT_FALSE(game::Achievements::IsReached("DEFEAT_BRANDOLF_DRUBEK"));
        }
    }
    EXPECT_LT(record.HP(), full);
}

// --- mends and data ---------------------------------------------------------------------------------------

TEST_F(BrandolfTest, ARunToAPointHeCannotReachGivesUpAndTheOutingStillEnds) {
    BrandolfPoint* bunker = Bunker();
    // A wall between his door and his firing spot.
    eng::GameObject* wall = world().CreateObject("Wall");
    wall->SetLayer(eng::Layers::NameToLayer("Ground"));
    wall->AddComponent<eng::ChainCollider2D>()->SetPoints({{-1, 0}, {0, 0}, {0, 4}, {-1, 4}});
    Brandolf* boss = Boss();
    // The capture must exist before Init() so that the warning from the run falls inside it.
    eng::LogCapture log;
    boss->Init(bunker);
    ASSERT_TRUE(Until(
        boss, [&] { return Home(boss); }, Seconds(30)));
    // FiringSpot is the name Bunker() gives the object, so renaming it there breaks this check.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "could not reach FiringSpot"));
    EXPECT_LT(X(boss), 0) << "he never got through";
    EXPECT_EQ(steps, (std::vector<std::string>{"KickDoor", "MoveTo", "Shoot", "MoveTo"}))
        << "he fired from where he was stuck and went home";
    EXPECT_EQ(endCycles, 1);
    EXPECT_FALSE(door->isOpen);
}

TEST_F(BrandolfTest, InALaterStageHeHasTwiceHisHitPointsAndAClonesBlastOnlyScratchesHim) {
    Record(1);
    Brandolf* boss = Boss();
    game::Enemy& record = *boss->EnemyRecord();
    EXPECT_EQ(record.MaxHP(), 100);
    EXPECT_EQ(record.HP(), 100) << "full";

    eng::GameObject* blast = world().CreateObject("Clone blast");
    // A clone's blast is known by this component. The other damager is a bare object without it,
    // so its hits count in full.
    blast->AddComponent<game::CloneExpolosion>();
    eng::GameObject* other = world().CreateObject("Saw");
    struct Case {
        const char* what;
        eng::GameObject* damager;
        int damage, taken;
    };
    // A clone's damage is divided by five and cut to a whole number: 4 gives 0, 5 gives 1, 12
    // gives 2. All the cases together take 12 of his 100 hit points, so he lives through the table
    // and no case disturbs the next.
    const Case cases[] = {
        {"a clone's 4", blast, 4, 0},   {"a clone's 5", blast, 5, 1},  {"a clone's 12", blast, 12, 2},
        {"anything else", other, 4, 4}, {"no damager", nullptr, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = record.HP();
        // True even for the hit that takes nothing, so the result does not tell whether hit points
        // were lost.
        EXPECT_TRUE(boss->OnDamage(c.damage, {0, 0}, c.damager));
        EXPECT_EQ(before - record.HP(), c.taken);
    }
}

TEST_F(BrandolfTest, BadPointsAreReportedAndNeverCrashHim) {
    Brandolf* boss = Boss();
    {
        eng::LogCapture log;
        boss->Init(nullptr);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no point"));
        EXPECT_EQ(endCycles, 1) << "the outing ends at once";
        EXPECT_FALSE(boss->gameObject()->ActiveSelf());
    }
    {
        // A fresh capture for this block, so the error must come from the second Init() and not
        // from the first.
        eng::LogCapture log;
        BrandolfPoint* doorless = Bunker(false);
        boss->gameObject()->SetActive(true);
        boss->Init(doorless);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the bunker point Bunker has no door"));
        ASSERT_TRUE(Until(
            boss, [&] { return Home(boss); }, Seconds(20)));
        // The total over the test: one from the outing without a point and one from this one.
        EXPECT_EQ(endCycles, 2) << "he came out all the same";
    }
}

// --- the alarm --------------------------------------------------------------------------------------------

TEST_F(BrandolfTest, TheAlarmTurnsItsLampAndSoundsItsSirenOnlyWhileOn) {
    eng::GameObject* o = eng::Instantiate(services(), "Enemies/BrandolfAlarm", eng::Vec3{0, 5, 0});
    auto* alarm = o->GetComponent<game::BrandolfAlarm>();
    Frames(2);
    EXPECT_FALSE(alarm->IsOn());
    EXPECT_FALSE(alarm->IsSounding());
    EXPECT_FALSE(alarm->light->ActiveSelf());
    alarm->On();
    // Read before any frame has run with the alarm on, so the turn below covers exactly six
    // frames.
    const float from = alarm->bulp->transform().Rotation();
    Frames(6);
    EXPECT_TRUE(alarm->light->ActiveSelf());
    EXPECT_TRUE(alarm->IsSounding());
    // At 200 degrees a second and 60 frames a second, six frames turn the lamp by 20 degrees. One
    // frame is about 3.3 degrees, so the tolerance of 0.5 catches a single frame too many or too
    // few.
    EXPECT_NEAR(alarm->bulp->transform().Rotation() - from, 6 * 200.0f / 60, 0.5f);
    alarm->Off();
    const float stopped = alarm->bulp->transform().Rotation();
    Frames(6);
    EXPECT_FALSE(alarm->light->ActiveSelf());
    EXPECT_FALSE(alarm->IsSounding());
    EXPECT_FLOAT_EQ(alarm->bulp->transform().Rotation(), stopped);
}

} // namespace
