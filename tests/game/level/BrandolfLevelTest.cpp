// The Brandolf chase as a level runs it: his icon on the boss bar, the outings on the spawn clock (the
// warning before each at the point it will use, the same points for the same seed, no second outing while he
// is out), the level's door that holds the clock and traps him past his panic mark, his death that completes
// the level, and a level whose boss is no Brandolf or that has no bunker point.
#include "game/level/LevelFlowFixture.h"
#include "game/level/OtherBoss.h"

#include "game/actors/Enemy.h"
#include "game/actors/IEnemyOwner.h"
#include "game/bosses/Brandolf.h"
#include "game/bosses/BrandolfParts.h"
#include "game/core/DamagerEnemySO.h"
#include "game/level/BrandolfLevelController.h"
#include "game/level/BrandolfLock.h"
#include "game/objects/Door.h"
#include "game/ui/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::Brandolf;
using game::BrandolfLevelController;

// None of the levels written below sets an interval or a warning time, so these two have to agree
// with what the controller uses by itself. The waits in the tests are built from them: an outing
// at 20 s, its warning at 20 - 2.5 = 17.5 s.
constexpr float INTERVAL = 20;
constexpr float WARNING = 2.5f;

// A bunker point `name` with its home, firing spot and door.
std::string Bunker(const std::string& name, float x) {
    // The paths in the JSON below begin with the point's own name, as in "West/Door/Open", so two
    // bunkers in one level need different names.
    const std::string at = std::to_string(x);
    return R"({"name": ")" + name + R"(", "position": [)" + at + R"(, 3, 0],
               "components": [{"type": "BrandolfPoint", "spawn": ")" +
           name + R"(/Home", "shootPosition": ")" + name + R"(/Spot", "door": ")" + name +
           R"(/Door", "warningLight": ")" + name + R"(/Lamp"}],
               "children": [{"name": "Home", "position": [-1, -3, 0]}, {"name": "Spot", "position": [3, -3, 0]},
                            {"name": "Lamp", "active": false},
                            {"name": "Door", "components": [{"type": "Door", "doorOpen": ")" +
           name + R"(/Door/Open", "doorClosed": ")" + name + R"(/Door/Closed"}],
                             "children": [{"name": "Open"}, {"name": "Closed"}]}]})";
}

// Runs whole chase levels on simulated time. SetUp writes the level files, Start plays one and
// sets its clock going, Seconds moves time on, and Object and DoorOf reach into the running level
// by path.
class BrandolfLevelTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        eng::TypeRegistry::RegisterComponent<OtherBoss>("OtherBoss");
        WriteSceneWithDisplay();
        // 40 hit points, so that a hit of 10 shows as 0.75 on the boss bar.
        root.Write("SO/Damagers/Brandolf.json", R"({"type": "DamagerEnemySO", "hp": 40, "damage": 10})");
        const std::string brandolf =
            R"({"name": "Brandolf", "components": [{"type": "Brandolf", "damageEnemySO": "SO/Damagers/Brandolf",
                "Speed": 4, "deathPoint": "DeathPoint"}]}, {"name": "DeathPoint", "position": [30, 0, 0]})";
        const std::string alarm =
            R"({"name": "Alarm", "components": [{"type": "BrandolfAlarm", "bulp": "Alarm/Lamp",
                "light": "Alarm/Light"}], "children": [{"name": "Lamp"}, {"name": "Light"}]})";
        const std::string lock =
            R"({"name": "Lock", "components": [{"type": "BrandolfLock", "lockedLamp": "Lock/Red",
                "openLamp": "Lock/Green"}], "children": [{"name": "Red"}, {"name": "Green"}]})";
        // The complete chase, with two points to choose from. The levels after it each break one
        // condition: no points, a boss of another type, or a controller that runs no chase.
        Write("level-chase", R"(, "boss": "Brandolf", "brandolfPoints": ["West", "East"], "alarm": "Alarm")",
              brandolf + ", " + alarm + ", " + lock + ", " + Bunker("West", 0) + ", " + Bunker("East", 20));
        Write("level-no-points", R"(, "boss": "Brandolf")", brandolf);
        Write("level-other-boss", R"(, "boss": "Boss", "brandolfPoints": ["West"])",
              R"({"name": "Boss", "components": [{"type": "OtherBoss"}]}, )" + Bunker("West", 0));
        // Holds a lock but an ordinary LevelController, for the case of a lock that finds no chase
        // to act on.
        root.Write("SO/Levels/level-plain.json", R"({"medals": 0})");
        WriteLevelTemplate("level-plain", "LevelController", "", lock);
    }
    void Write(const std::string& name, const std::string& fields, const std::string& children) {
        root.Write("SO/Levels/" + name + ".json", R"({"isBoss": true, "medals": 0})");
        WriteLevelTemplate(name, "BrandolfLevelController", fields, children);
    }
    // The level started and its character chosen: the clock runs from here.
    BrandolfLevelController* Start(const std::string& level = "level-chase") {
        // Null when the level did not load or its controller is of another type, so a test can
        // assert on the result. Choosing the character is part of the start because the spawn
        // clock waits for it.
        auto* chase = dynamic_cast<BrandolfLevelController*>(Play(level));
        if (chase) chase->PlayerSpawner()->OnCharSelected();
        return chase;
    }
    // A frame is 1/60 s. Rounding matters because the waits are sums of floats: 17.3 s has to be
    // 1038 frames, and a plain cast could cut a product just under that to 1037.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    // The path is looked up below the object that carries the chase controller, so this works only
    // while a Brandolf level is running. An unknown path gives null.
    eng::GameObject* Object(const std::string& path) {
        eng::GameObject* level = engine->world().FindObjectOfType<BrandolfLevelController>()->gameObject();
        eng::Transform* t = level->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // The point has to exist in the running level: the object found is used without a check.
    game::Door* DoorOf(const std::string& point) {
        return Object(point + "/Door")->GetComponent<game::Door>();
    }
    // His object stays in the level throughout and is switched on for an outing and off at home,
    // so being active is what counts as being out.
    static bool Out(const Brandolf* b) { return b->gameObject()->ActiveSelf(); }

    // The points of the first `outings` outings, in order, in a run seeded with `seed`.
    std::vector<std::string> Outings(std::uint64_t seed, int outings) {
        // The order matters: the old run is ended first so that it cannot draw from the new
        // sequence, and the seed is set before the level starts so that whatever the level draws
        // while starting is covered too.
        EndEngine();
        eng::Random::SeedAll(seed);
        BrandolfLevelController* chase = Start();
        std::vector<std::string> points;
        // The clock is not restarted between outings, so waiting one interval at a time lands on
        // the next outing. Had he not come out, the entry would be "none", which the caller's
        // check of the names rejects.
        for (int i = 0; i < outings; ++i) {
            Seconds(INTERVAL);
            points.push_back(chase->CurrentPoint() ? chase->CurrentPoint()->gameObject()->Name() : "none");
            // Home again before the next one.
            if (Out(chase->Boss())) chase->Boss()->OnLavaDamage();
        }
        return points;
    }
};

TEST_F(BrandolfLevelTest, TheChaseShowsHisIconAndBarAndStartsWithHimAtHome) {
    // No time passes after the start, so he has to be at home already, with no current point, and
    // his record has to be there to be hit.
    BrandolfLevelController* chase = Start();
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(Display("Gameplay/Boss/Icon")->GetComponent<eng::Image>()->sprite, "icon-brandolf");
    EXPECT_TRUE(Display("Gameplay/Boss")->ActiveSelf());
    EXPECT_FALSE(Display("Gameplay/Medals")->ActiveSelf());
    Brandolf* boss = chase->Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(Out(boss));
    EXPECT_EQ(chase->CurrentPoint(), nullptr);
    // Hit while he is at home and switched off: the bar follows his record, not his object. 40 -
    // 10 leaves 30 / 40 = 0.75.
    boss->EnemyRecord()->Hit(10);
    EXPECT_FLOAT_EQ(Display("Gameplay/Boss/Bar")->GetComponent<game::ProgressBar>()->value, 0.75f);
}

TEST_F(BrandolfLevelTest, EachOutingIsAnnouncedAtItsPointAndComesEveryInterval) {
    eng::Random::SeedAll(3);
    BrandolfLevelController* chase = Start();
    Brandolf* boss = chase->Boss();
    auto* alarm = Object("Alarm")->GetComponent<game::BrandolfAlarm>();
    // Now at 17.3 s, just short of the warning at 17.5 s. The next wait goes to 17.7 s, just past
    // it, and the one after that to 20.2 s, just past the outing at 20 s.
    Seconds(INTERVAL - WARNING - 0.2f);
    EXPECT_EQ(chase->WarnedPoint(), nullptr);
    EXPECT_FALSE(alarm->IsOn());
    Seconds(0.4f);
    // Kept because the warning is over by the time he is out. Comparing it with the current point
    // later shows that the point is drawn once, at the warning, and not again at the outing.
    game::BrandolfPoint* warned = chase->WarnedPoint();
    ASSERT_NE(warned, nullptr) << "the warning comes before he does";
    EXPECT_TRUE(warned->IsWarning());
    EXPECT_TRUE(alarm->IsOn());
    EXPECT_FALSE(Out(boss));
    Seconds(WARNING);
    ASSERT_TRUE(Out(boss));
    EXPECT_EQ(chase->CurrentPoint(), warned) << "he comes out where the warning was";
    EXPECT_FALSE(warned->IsWarning());
    EXPECT_EQ(boss->CycleName(), "Main");
    EXPECT_TRUE(DoorOf(warned->gameObject()->Name())->isOpen);
    EXPECT_TRUE(alarm->IsOn()) << "the alarm sounds while he is out";

    // Without a gun and without physics his runs give up on their timeouts; he is home well before the next.
    Seconds(INTERVAL - WARNING - 0.5f);
    // Now at 37.2 s, before the second warning at 37.5 s. Any later and the alarm could be
    // sounding for the next outing, and its silence would prove nothing about this one.
    EXPECT_FALSE(Out(boss));
    EXPECT_EQ(chase->CurrentPoint(), nullptr);
    EXPECT_FALSE(alarm->IsOn()) << "silent once he is home";
    EXPECT_FALSE(DoorOf(warned->gameObject()->Name())->isOpen);
    // To 39.8 s, just short of the second outing at 40 s; the 0.4 s below goes to 40.2 s. The
    // interval is therefore counted from outing to outing, not from his return home.
    Seconds(WARNING + 0.1f);
    EXPECT_FALSE(Out(boss));
    Seconds(0.4f);
    EXPECT_TRUE(Out(boss)) << "the next outing, one interval after the first";
}

// Runs the same seed twice in fresh engines and compares the lists. The count of West then guards
// against a draw that is repeatable merely because it picks one point each time: with 8 outings it
// has to lie between 1 and 7.
TEST_F(BrandolfLevelTest, TheSameSeedSendsHimOutOfTheSamePoints) {
    const std::vector<std::string> first = Outings(11, 8);
    EXPECT_EQ(Outings(11, 8), first);
    int west = 0;
    for (const std::string& p : first) {
        EXPECT_TRUE(p == "West" || p == "East") << p;
        west += p == "West" ? 1 : 0;
    }
    EXPECT_GT(west, 0);
    EXPECT_LT(west, 8) << "both points are used";
}

TEST_F(BrandolfLevelTest, ASpawnWhileHeIsOutIsSkippedAndTheNextComesOneIntervalLater) {
    BrandolfLevelController* chase = Start();
    Brandolf* boss = chase->Boss();
    boss->SetSpeed(0.1f); // his runs take for ever
    // The first outing is due at 20 s, so at 20.1 s he has just left his door.
    Seconds(INTERVAL + 0.1f);
    ASSERT_TRUE(Out(boss));
    boss->IsPointOfPanic = true; // a new outing would clear it
    // At 40.1 s the clock has come due once more while he is out, and the marker set above has to
    // survive that.
    Seconds(INTERVAL);
    EXPECT_TRUE(boss->IsPointOfPanic) << "the same outing goes on";
    ASSERT_NE(boss->CurrentState(), nullptr);
    EXPECT_EQ(boss->CurrentState()->Name(), "MoveTo") << "still on his first run, not kicking his door again";
    // Sends him home by hand, because at this speed he would not get there in the time of the
    // test.
    boss->OnLavaDamage();
    ASSERT_FALSE(Out(boss));
    // From 40.1 s to 59.8 s, then on to 60.2 s. The skipped spawn at 40 s was neither saved up nor
    // made at once on his return; the clock simply went on to 60 s.
    Seconds(INTERVAL - 0.3f);
    EXPECT_FALSE(Out(boss));
    Seconds(0.4f);
    EXPECT_TRUE(Out(boss));
}

TEST_F(BrandolfLevelTest, TheLevelsDoorHoldsTheClockAndTrapsHimOnlyPastHisPanicMark) {
    BrandolfLevelController* chase = Start();
    Brandolf* boss = chase->Boss();
    // So slow that he stays out through the steps below and does not reach his marks himself. The
    // test sets the marks by hand instead.
    boss->SetSpeed(0.1f);

    // Shut while he is home: the clock waits, the warning is withdrawn.
    Seconds(INTERVAL - 1);
    // At 19 s the warning, given at 17.5 s, is still on, with about one second left on the clock.
    ASSERT_NE(chase->WarnedPoint(), nullptr);
    chase->OnDoorClosed();
    EXPECT_EQ(chase->WarnedPoint(), nullptr);
    const float left = chase->SpawnTimer().TimeToActivate();
    // Longer than a whole interval, so a clock that still ran would have sent him out by now.
    Seconds(30);
    EXPECT_FALSE(Out(boss));
    EXPECT_FLOAT_EQ(chase->SpawnTimer().TimeToActivate(), left);
    chase->OnDoorOpen();
    Seconds(left + 0.1f);
    ASSERT_TRUE(Out(boss)) << "the clock went on from where it was";
    game::Door* door = DoorOf(chase->CurrentPoint()->gameObject()->Name());

    // One move of the level's door and what should follow. The steps run in order on the same
    // outing, so each starts from the cycle the one before left him in: CancelPanic in the last
    // row is reached from the Panic of the third.
    struct Step {
        const char* what;
        bool close;        // else open
        bool panicMark;    // he is past it
        bool noReturnMark; // he is past it
        const char* cycle; // afterwards
        bool doorOpen;     // his door, afterwards
    };
    const Step steps[] = {
        {"shut before his panic mark", true, false, false, "Main", true},
        {"opened again", false, false, false, "Main", true},
        {"shut past his panic mark", true, true, false, "Panic", false},
        {"opened before the point of no return", false, true, false, "CancelPanic", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The marks are set before the door moves because they decide what the move does: shutting
        // traps him only when the panic mark is set.
        boss->IsPointOfPanic = s.panicMark;
        boss->IsPointOfNoReturn = s.noReturnMark;
        if (s.close)
            chase->OnDoorClosed();
        else
            chase->OnDoorOpen();
        Frames(2);
        EXPECT_EQ(boss->CycleName(), s.cycle);
        EXPECT_EQ(door->isOpen, s.doorOpen);
        // The clock follows the level's door alone. In the first step it stops although he is not
        // trapped and his own door stays open.
        EXPECT_EQ(chase->SpawnTimer().IsActive(), !s.close);
    }

    // Trapped again, and this time past the point of no return: opening saves him no more.
    boss->OnLavaDamage();
    // The last step left the level's door open, so the clock is running again and one more
    // interval brings the next outing.
    Seconds(INTERVAL);
    ASSERT_TRUE(Out(boss));
    // Looked up again because the new outing may use the other point, whose door is another
    // object.
    door = DoorOf(chase->CurrentPoint()->gameObject()->Name());
    boss->IsPointOfPanic = true;
    chase->OnDoorClosed();
    ASSERT_EQ(boss->CycleName(), "Panic");
    // Set only once he is in Panic. The same opening with this mark unset gave CancelPanic in the
    // table above, so the mark alone makes the difference.
    boss->IsPointOfNoReturn = true;
    chase->OnDoorOpen();
    EXPECT_EQ(boss->CycleName(), "Panic");
    EXPECT_FALSE(door->isOpen);
}

TEST_F(BrandolfLevelTest, HisDeathCompletesTheLevelAndEndsTheOutings) {
    BrandolfLevelController* chase = Start();
    Brandolf* boss = chase->Boss();
    Seconds(INTERVAL + 0.1f);
    ASSERT_TRUE(Out(boss));
    // Killed through his record while he is out, when the alarm is on, so its silence below is the
    // work of his death and not the state it was in before.
    boss->EnemyRecord()->Die();
    EXPECT_TRUE(chase->isAlreadyComplete);
    // A stopped clock is what ends the outings: no later spawn can bring him back into a completed
    // level.
    EXPECT_FALSE(chase->SpawnTimer().IsActive());
    EXPECT_GE(game::UIController::instance()->ResultMedals(), 0) << "the completion screen is under way";
    EXPECT_FALSE(Object("Alarm")->GetComponent<game::BrandolfAlarm>()->IsOn());
}

TEST_F(BrandolfLevelTest, ABossThatIsNoBrandolfOrNoBunkerPointIsAnErrorNotACrash) {
    struct Case {
        const char* level;
        const char* error;
    };
    for (const Case& c :
         {Case{"level-other-boss", "the boss Boss of the level level-other-boss is not a Brandolf"},
          Case{"level-no-points", "level-no-points has no brandolfPoints"}}) {
        SCOPED_TRACE(c.level);
        EndEngine();
        // The capture has to exist before the level starts, since the error is looked for among
        // the messages of the start.
        eng::LogCapture log;
        BrandolfLevelController* chase = Start(c.level);
        ASSERT_NE(chase, nullptr);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error));
        // Two full intervals, time for two outings in a sound level, so a late or repeated spawn
        // would show up too.
        Seconds(INTERVAL * 2);
        EXPECT_EQ(chase->CurrentPoint(), nullptr) << "no outing";
        // The door can still be worked in such a level, so both calls have to cope with a chase
        // that has no Brandolf or no points, and neither may complete the level.
        chase->OnDoorClosed();
        chase->OnDoorOpen();
        EXPECT_FALSE(chase->isAlreadyComplete);
    }
}

TEST_F(BrandolfLevelTest, TheLockOfHisDoorsIsTheLevelsDoorAndShowsItsState) {
    BrandolfLevelController* chase = Start();
    auto* lock = Object("Lock")->GetComponent<game::BrandolfLock>();
    // One frame lets the lamps take on the lock's state; they start active in the level data, the
    // red one included.
    Frames(1);
    EXPECT_FALSE(Object("Lock/Red")->ActiveSelf());
    EXPECT_TRUE(Object("Lock/Green")->ActiveSelf());
    // Activating the lock stands for shutting the level's door and deactivating it for opening it.
    // The stopped and restarted spawn clock shows that the call reached the level, and the lamps
    // are checked without a frame in between.
    lock->Activate();
    EXPECT_TRUE(lock->IsLocked());
    EXPECT_FALSE(chase->SpawnTimer().IsActive()) << "locked: the door is shut";
    EXPECT_TRUE(Object("Lock/Red")->ActiveSelf());
    EXPECT_FALSE(Object("Lock/Green")->ActiveSelf());
    lock->Deactivate();
    EXPECT_TRUE(chase->SpawnTimer().IsActive());
    EXPECT_FALSE(Object("Lock/Red")->ActiveSelf());

    // In another level it only says so.
    EndEngine();
    eng::LogCapture log;
    game::LevelController* plain = Play("level-plain");
    ASSERT_NE(plain, nullptr);
    // Found through the world because Object looks for a chase controller, and this level has
    // none.
    auto* stray = engine->world()
                      .Find("level-plain")
                      ->transform()
                      .Find("Lock")
                      ->gameObject()
                      ->GetComponent<game::BrandolfLock>();
    stray->Activate();
    stray->Deactivate();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "BrandolfLock Lock: the level is no Brandolf chase"));
}

} // namespace
