// The flying bomber from its template, in a real scene: the ends and the angle of its path, turning at the
// ends and diving along the path (level, tilted, near-vertical), bombs only while it patrols, being shot
// down (two rockets, a fall, the crash on its first contact), its suicide removing its container and never
// the level, and a bomber missing a part switched off with an error that names it.
#include "game/actors/ActorsFixture.h"
#include "game/actors/TestDoubles.h"

#include "game/enemies/DropController.h"
#include "game/enemies/RocketBomb.h"
#include "game/enemies/SwineLuftwaffe.h"
#include "game/run/RunHooks.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::SwineLuftwaffe;

class BomberTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        // Sound is switched on so that Sounds() has something to count. The ground reaches from x
        // = -60 to 60, which the pit test relies on when it places its bomber at x = 200.
        EnableSound();
        Ground(0, -60, 60);
        level = world().CreateObject("level-bomber-test");
        logSink = eng::Log::AddSink([this](const eng::LogEntry& e) {
            if (e.level == eng::LogLevel::Error) errors.push_back(e.message);
        });
    }
    void TearDown() override {
        // The sink's lambda holds this fixture's `this`, so it has to be taken out before the
        // fixture goes away, or a later error would write into a dead `errors`.
        eng::Log::RemoveSink(logSink);
        ActorsTest::TearDown();
    }
    // A bomber's container from the template under the level, its path `length` long, turned by `degrees`.
    SwineLuftwaffe* Bomber(eng::Vec2 at, float degrees = 0, float length = 12, float pathHeight = 1.2f) {
        // The box that forms the path sits on the container, while the returned component sits on
        // a child of it. Angle and size are set before any frame has run, and the tests run at
        // least one frame before they read the path's ends. Null comes back when the template
        // cannot be instantiated.
        eng::GameObject* o =
            eng::Instantiate(services(), "Enemies/SwineLuftwaffe", eng::Vec3{at.x, at.y, 0}, level);
        if (!o) return nullptr;
        o->transform().SetLocalRotation(degrees);
        o->GetComponent<eng::BoxCollider2D>()->SetSize({length, pathHeight});
        return o->GetComponentInChildren<SwineLuftwaffe>();
    }
    CharacterSpy* HeroAt(eng::Vec2 at, const std::string& name = "Hero") {
        eng::GameObject* o = world().CreateObject(name);
        o->SetLayer(eng::Layers::NameToLayer("Player"));
        o->transform().SetPosition(at);
        // No gravity, so the character stays at the height where a test puts it, in the air beside
        // the path if need be.
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1});
        return o->AddComponent<CharacterSpy>();
    }
    int Sounds(const std::string& name) const {
        // Matches part of a name and counts all the sounds recorded so far, so the tests that
        // listen for a bang take the count beforehand and compare the difference.
        int n = 0;
        for (const SoundPlayed& s : SoundsPlayed())
            if (s.name.find(name) != std::string::npos) ++n;
        return n;
    }
    int Rockets() { return static_cast<int>(world().FindObjectsOfType<game::RocketBomb>().size()); }
    static eng::Vec2 Pos(const eng::Component* c) { return c->transform().Position().XY(); }
    // Runs frames until `done` holds, at most `seconds`; true when it did.
    template <class F> bool Until(F done, float seconds) {
        // The condition is tested before each frame and once more after the last, so a condition
        // that already holds returns without a frame being run.
        for (int i = 0; i < Seconds(seconds); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    eng::GameObject* level = nullptr;
    std::vector<std::string> errors;
    int logSink = 0;
};

TEST_F(BomberTest, ThePathRunsBetweenTheBoxsShortSidesAndItsAngleAlwaysPointsDown) {
    struct Case {
        float degrees;
        eng::Vec2 limit1, limit2;
        float angle;
        bool flipable;
    };
    // Half the path's length of 12, laid out along the turned box. At 30 degrees that is 5.196
    // across and 3 up, so the ends lie at (-5.196, 5) and (5.196, 11) around the centre (0, 8).
    const float c30 = 6 * std::cos(30 * eng::DEG2RAD), s30 = 6 * std::sin(30 * eng::DEG2RAD);
    const float c85 = 6 * std::cos(85 * eng::DEG2RAD), s85 = 6 * std::sin(85 * eng::DEG2RAD);
    // Limit1 is the left end in each case. The angle runs from the higher end to the lower: at 30
    // degrees from limit2 down to limit1, hence -150, and at -30 from limit1 down to limit2, hence
    // -30. At 85 degrees the path is too steep for mirroring, so the bomber is not flipable.
    const Case cases[] = {
        {0, {-6, 8}, {6, 8}, 0, true},
        {30, {-c30, 8 - s30}, {c30, 8 + s30}, -150, true},
        {-30, {-c30, 8 + s30}, {c30, 8 - s30}, -30, true},
        {180, {-6, 8}, {6, 8}, 0, true}, // a box turned round: the ends are swapped back
        {85, {-c85, 8 - s85}, {c85, 8 + s85}, -95, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("path turned by " + std::to_string(c.degrees));
        SwineLuftwaffe* b = Bomber({0, 8}, c.degrees);
        ASSERT_NE(b, nullptr);
        Frames(1);
        EXPECT_NEAR(b->Limit1().x, c.limit1.x, 1e-3f);
        EXPECT_NEAR(b->Limit1().y, c.limit1.y, 1e-3f);
        EXPECT_NEAR(b->Limit2().x, c.limit2.x, 1e-3f);
        EXPECT_NEAR(b->Limit2().y, c.limit2.y, 1e-3f);
        EXPECT_NEAR(b->PathAngle(), c.angle, 1e-2f);
        EXPECT_EQ(b->IsFlipable(), c.flipable);
        EXPECT_TRUE(b->IsSoar());
        EXPECT_FLOAT_EQ(b->transform().Rotation(), 0) << "upright while it patrols";
        // Destroying the parent takes the path box along with the bomber, and the frame after it
        // lets that happen before the next case builds its own.
        world().Destroy(b->gameObject()->Parent());
        Frames(1);
    }
}

TEST_F(BomberTest, ALevelPathMirrorsAtEachEndAndADiveStaysLevelAfterAWindUp) {
    SwineLuftwaffe* b = Bomber({0, 8}, 0, 12, 3);
    ASSERT_NE(b, nullptr);
    Frames(1);
    EXPECT_TRUE(b->FacingRight());
    ASSERT_TRUE(Until([&] { return !b->FacingRight(); }, 3)) << "turns at the right end";
    // The path is 12 long and centred on x = 0, so the turns come at 6 and -6, with a small
    // tolerance.
    EXPECT_NEAR(Pos(b).x, 6, 0.06f);
    EXPECT_LT(b->transform().LocalScale().x, 0) << "mirrored";
    ASSERT_TRUE(Until([&] { return b->FacingRight(); }, 5)) << "and again at the left end";
    EXPECT_NEAR(Pos(b).x, -6, 0.06f);

    // A character on the path (flying with it, out of its way at the far end) starts a wind-up, then the
    // dive.
    Frames(Seconds(0.5f));
    const float before = Pos(b).x;
    // The box is 3 high around y = 8 and so reaches up to 9.5. At 9.3 the character's centre is
    // inside it, yet well above the line the bomber flies along.
    HeroAt({5.9f, 9.3f});
    ASSERT_TRUE(Until([&] { return b->IsWindingUp(); }, 0.2f));
    EXPECT_EQ(Sounds(SwineLuftwaffe::SOUND_WIND_UP), 1) << "heard before it dives";
    EXPECT_FALSE(b->IsRush());
    // Taken once the wind-up has begun. It serves twice: the bomber must not leave this spot while
    // it hangs, and it must be well past it a few frames into the dive.
    const float hanging = Pos(b).x;
    Frames(Seconds(0.3f));
    EXPECT_NEAR(Pos(b).x, hanging, 1e-4f) << "it hangs still while it winds up";
    EXPECT_GT(hanging, before);
    ASSERT_TRUE(Until([&] { return b->IsRush(); }, 0.5f));
    EXPECT_FLOAT_EQ(b->Speed(), b->rushSpeed);
    EXPECT_EQ(b->Animator()->GetBool(SwineLuftwaffe::PARAM_IS_RUSH), true);
    // Five frames are 1/12 s, so moving more than 0.5 takes a speed of roughly 6 units a second.
    Frames(5);
    EXPECT_FLOAT_EQ(b->transform().Rotation(), 0) << "a level dive is level";
    EXPECT_GT(Pos(b).x, hanging + 0.5f) << "at dive speed";
}

TEST_F(BomberTest, ACharacterWhoLeavesThePathDuringTheWindUpIsNotDivedOn) {
    SwineLuftwaffe* b = Bomber({0, 8}, 0, 12, 3);
    ASSERT_NE(b, nullptr);
    Frames(1);
    CharacterSpy* hero = HeroAt({5.9f, 9.3f});
    ASSERT_TRUE(Until([&] { return b->IsWindingUp(); }, 0.2f));
    // Half-way through the wind-up the character is moved to x = 40, far beyond the path's end at
    // 6. Two frames are allowed for the bomber to notice.
    Frames(Seconds(b->windUpTime * 0.5f));
    hero->transform().SetPosition(eng::Vec2{40, 9.3f});
    Frames(2);
    EXPECT_FALSE(b->IsWindingUp()) << "the wind-up stops at once";
    const float hanging = Pos(b).x;
    Frames(3);
    EXPECT_NE(Pos(b).x, hanging) << "and it flies on";
    // Gathered over each frame of a full second, because a short dive could begin and end unseen
    // if only the last frame were checked.
    bool dived = false;
    for (int i = 0; i < Seconds(1); ++i) {
        Frames(1);
        dived = dived || b->IsRush();
    }
    EXPECT_FALSE(dived);
    EXPECT_FALSE(b->IsWindingUp());
    const float x = Pos(b).x;
    Frames(5);
    EXPECT_NE(Pos(b).x, x) << "it patrols on";
}

TEST_F(BomberTest, ADiveTurnsTowardsTheCharacterAndTiltsAlongThePath) {
    // Tilted by -20 degrees: limit1 up on the left, limit2 down on the right; it starts flying to limit2.
    SwineLuftwaffe* b = Bomber({0, 8}, -20, 12, 3.2f);
    ASSERT_NE(b, nullptr);
    // Without a wind-up the dive follows as soon as the character is noticed, so the short wait
    // for IsRush below is enough.
    b->windUpTime = 0;
    Frames(1);
    // With a tilt of -20 degrees limit1 is at about (-5.64, 10.05) and limit2 at (5.64, 5.95). The
    // character then stands at (-4.64, 8.20), which is 1.4 below the path's middle line and so
    // within the box's half height of 1.6.
    ASSERT_GT(b->Limit1().y, b->Limit2().y);
    // The character on the path behind it, nearer to limit1: it turns about and dives up the path.
    HeroAt(eng::Vec2{b->Limit1().x + 1, b->Limit1().y - 1.85f});
    ASSERT_TRUE(Until([&] { return b->IsRush(); }, 0.3f));
    // Facing left is done by mirroring, so the rotation stays at the path's angle of -20 instead
    // of turning right round. A mirrored bomber at -20 degrees points along 160 degrees, up and to
    // the left, which the movement below confirms.
    EXPECT_FALSE(b->FacingRight()) << "turned to the character behind";
    EXPECT_NEAR(b->transform().Rotation(), b->PathAngle(), 1e-3f) << "tilted along the path";
    EXPECT_NEAR(b->PathAngle(), -20, 1e-2f);
    const eng::Vec2 from = Pos(b);
    Frames(5);
    EXPECT_LT(Pos(b).x, from.x);
    EXPECT_GT(Pos(b).y, from.y) << "up the path, towards limit1";
}

TEST_F(BomberTest, OnANearVerticalPathItNeverMirrorsAndFacesRightGoingDownLeftGoingUp) {
    SwineLuftwaffe* b = Bomber({0, 8}, 85, 12, 4);
    ASSERT_NE(b, nullptr);
    b->windUpTime = 0;
    Frames(1);
    ASSERT_FALSE(b->IsFlipable());
    // Kept for comparison after the turn: where the path is not flipable, the sign of the scale
    // must not change at an end as it does on a level path.
    const float scale = b->transform().LocalScale().x;
    // Up to the top end and turning there: no mirroring.
    ASSERT_TRUE(Until([&] { return std::fabs(Pos(b).y - b->Limit2().y) < 1e-3f; }, 4));
    Frames(2);
    EXPECT_FLOAT_EQ(b->transform().LocalScale().x, scale);
    EXPECT_LT(Pos(b).y, b->Limit2().y) << "on its way down again";
    // A character beside the bottom end: a dive down facing right, then (still there) back up facing left.
    HeroAt(eng::Vec2{b->Limit1().x + 1.6f, b->Limit1().y + 0.3f});
    // The character is 1.57 to the side of the path's middle line, within the half height of 2,
    // and 0.44 short of the bottom end. It stays on the path without standing in the bomber's way.
    ASSERT_TRUE(Until([&] { return b->IsRush(); }, 0.3f));
    EXPECT_TRUE(b->FacingRight()) << "down: right";
    const float y0 = Pos(b).y;
    Frames(3);
    EXPECT_LT(Pos(b).y, y0);
    // Both conditions are needed, since the first dive is already a rush but faces right. After
    // the bottom end the character is still on the path, so a second dive goes back up.
    ASSERT_TRUE(Until([&] { return b->IsRush() && !b->FacingRight(); }, 3)) << "up: left";
    const float y1 = Pos(b).y;
    Frames(3);
    EXPECT_GT(Pos(b).y, y1);
}

TEST_F(BomberTest, BombsFallOnlyWhileItPatrolsNeverDuringADive) {
    // A tall path box: the character low in it is on the path but under the bomber's own reach.
    SwineLuftwaffe* b = Bomber({0, 6}, 0, 12, 4);
    ASSERT_NE(b, nullptr);
    b->windUpTime = 0;
    Frames(1);
    auto* bay = b->gameObject()->GetComponent<game::DropController>();
    ASSERT_NE(bay, nullptr);
    // The box spans y from 4 to 8, so the character at 4.5 is on the path and the one at 1 is not.
    // The first keeps the dives going while the second offers a target for bombs.
    CharacterSpy* onPath = HeroAt({-2, 4.5f}, "OnPath");
    HeroAt({3, 1}, "Below");
    int drops = 0, dropsWhileRushing = 0, rushFrames = 0;
    for (int i = 0; i < Seconds(5); ++i) {
        // A bomb is recognised by the bay going from ready to not ready within one frame. The rush
        // state is read on both sides of the frame as well, so that a drop in the very frame where
        // a dive begins or ends also counts against it.
        const bool ready = bay->IsReady();
        const bool rushing = b->IsRush();
        Frames(1);
        rushFrames += rushing ? 1 : 0;
        if (ready && !bay->IsReady()) {
            ++drops;
            if (rushing || b->IsRush()) ++dropsWhileRushing;
        }
    }
    // Guards the check after it: no bombs during dives would mean little if the bomber had hardly
    // dived in those five seconds.
    EXPECT_GT(rushFrames, Seconds(4)) << "a character stays on the path: dive after dive";
    EXPECT_EQ(dropsWhileRushing, 0);
    // Off the path: the dive ends at the next end, and the one below gets bombs.
    world().Destroy(onPath->gameObject());
    ASSERT_TRUE(Until([&] { return !b->IsRush(); }, 3));
    const int before = drops;
    for (int i = 0; i < Seconds(8); ++i) {
        const bool ready = bay->IsReady();
        Frames(1);
        if (ready && !bay->IsReady()) ++drops;
    }
    EXPECT_GT(drops, before) << "patrolling over the one below, it bombs";
}

TEST_F(BomberTest, ShotDownItScattersTwoRocketsFallsAndCrashesOnItsFirstContact) {
    SwineLuftwaffe* b = Bomber({0, 12}, 0, 12, 1.2f);
    ASSERT_NE(b, nullptr);
    Frames(5);
    // At x = 40 the character is far from the path, which ends at 6, so it sets off neither a dive
    // nor a bomb while the bomber is being shot. It is moved under the falling bomber later.
    CharacterSpy* below = HeroAt({40, 1}, "Below");
    auto* bay = b->gameObject()->GetComponent<game::DropController>();
    // The hit points come from the enemy's record, so the test holds whatever their number is: the
    // first hit leaves exactly one and the second takes it.
    const std::int32_t hp = b->EnemyRecord()->HP();
    EXPECT_TRUE(b->OnDamage(hp - 1, Pos(b), nullptr));
    Frames(1);
    EXPECT_TRUE(b->IsSoar()) << "one hit point left: still flying";
    EXPECT_EQ(Rockets(), 0);
    EXPECT_EQ(game::StatusValue("kills"), 0);
    b->OnDamage(1, Pos(b), nullptr);
    Frames(1);
    EXPECT_FALSE(b->IsSoar());
    EXPECT_EQ(game::StatusValue("kills"), 1) << "shot down counts as a kill";
    EXPECT_EQ(Rockets(), 2);
    for (game::RocketBomb* r : world().FindObjectsOfType<game::RocketBomb>())
        EXPECT_NE(r->dir, 0) << "each sent off its own way";
    // The fall needs both of the changes checked next: a dynamic body, so that gravity moves it,
    // and the active child collider, so that it can touch something.
    EXPECT_EQ(b->Animator()->CurrentState(), SwineLuftwaffe::STATE_DEATH);
    EXPECT_EQ(b->Body()->BodyType(), eng::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(
        b->gameObject()->transform().Find(SwineLuftwaffe::CHILD_COLLIDER)->gameObject()->ActiveSelf());
    // The rockets go their own way; here they are taken away so that the bangs heard are the bomber's.
    for (game::RocketBomb* r : world().FindObjectsOfType<game::RocketBomb>())
        world().Destroy(r->gameObject());
    // It falls; bullets still hit it on the way down, and it drops nothing on the one it falls past.
    below->transform().SetPosition(eng::Vec2{Pos(b).x + 3, 1});
    // The bay has to be ready here, or finding it ready after the crash would not prove that
    // nothing was dropped.
    ASSERT_TRUE(bay->IsReady());
    const float top = Pos(b).y;
    const float rotation = b->transform().Rotation();
    Frames(Seconds(0.25f));
    EXPECT_LT(Pos(b).y, top - 0.2f);
    EXPECT_FALSE(b->IsCrashed());
    EXPECT_FALSE(b->IsRush());
    const int blood = CountNamed("BloodFX");
    EXPECT_TRUE(b->OnDamage(1, Pos(b), nullptr)) << "bullets still hit it while it falls";
    EXPECT_EQ(CountNamed("BloodFX"), blood + 1);
    // Counted after the rockets are gone and before the crash, so the one bang added later belongs
    // to the crash.
    const int bangs = Sounds("bang");
    ASSERT_TRUE(Until([&] { return b->IsCrashed(); }, 4)) << "its first contact";
    EXPECT_LT(Pos(b).y, 2) << "on the ground";
    EXPECT_TRUE(bay->IsReady()) << "no bomb on the way down";
    EXPECT_FLOAT_EQ(rotation, 0);
    Frames(1);
    EXPECT_EQ(Sounds("bang"), bangs + 1);
    EXPECT_EQ(b->Animator()->CurrentState(), SwineLuftwaffe::STATE_DEAD);
    EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(bay->Enabled());
    // The search passes true to take in inactive children too, so the collider that was active
    // only for the fall is checked along with the others.
    for (eng::Collider2D* c : b->gameObject()->GetComponentsInChildren<eng::Collider2D>(true))
        EXPECT_FALSE(c->Enabled());
    EXPECT_EQ(CountNamed("DropDetector"), 0) << "its eyes are gone";
    EXPECT_EQ(CountNamed("Bomber"), 1) << "the wreck stays";
    // A second later the height, the bangs and the kills must all be unchanged, which shows that
    // the crash is handled once and the wreck neither sinks nor counts again.
    const float wreck = Pos(b).y;
    Frames(Seconds(1));
    EXPECT_NEAR(Pos(b).y, wreck, 1e-3f) << "the wreck stays where it crashed";
    EXPECT_EQ(Sounds("bang"), bangs + 1) << "one crash, once";
    EXPECT_EQ(game::StatusValue("kills"), 1) << "the wreck is the same kill";
}

TEST_F(BomberTest, ShotDownOverAPitItIsRemovedOnceItHasFallenTenSeconds) {
    SwineLuftwaffe* b = Bomber({200, 8}); // no ground out here
    ASSERT_NE(b, nullptr);
    Frames(2);
    b->Kill();
    // Stops 10 frames short of the limit, where the bomber must still exist. The 20 frames that
    // follow end 10 frames past it, so the removal is pinned to a narrow window.
    Frames(Seconds(SwineLuftwaffe::MAX_FALL_TIME) - 10);
    EXPECT_EQ(CountNamed("Bomber"), 1);
    EXPECT_FALSE(b->IsCrashed());
    Frames(20);
    EXPECT_EQ(CountNamed("Bomber"), 0) << "it does not fall for ever";
}

TEST_F(BomberTest, TouchingACharacterBlowsUpTheBomberAndItsContainerNeverTheLevel) {
    struct Case {
        const char* name;
        bool straightInTheLevel;
    };
    const Case cases[] = {{"in its container", false}, {"placed straight in the level", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().CreateObject("Sibling", level);
        SwineLuftwaffe* b = Bomber({0, 8});
        ASSERT_NE(b, nullptr);
        // Remembered before the bomber may be moved, because afterwards its parent is the level.
        // That second case is the risky one: removing the parent without a check would take the
        // level and the sibling along.
        eng::GameObject* container = b->gameObject()->Parent();
        if (c.straightInTheLevel) b->transform().SetParent(&level->transform());
        Frames(2);
        b->OnDamage(b->EnemyRecord()->HP() - 1, Pos(b),
                    nullptr); // one hit point left: whatever its hit points
        const int bangs = Sounds("bang");
        HeroAt(Pos(b) + eng::Vec2{0.8f, 0});
        Frames(2);
        EXPECT_EQ(CountNamed("Bomber"), 0) << "gone at once";
        EXPECT_EQ(CountNamed("Explosion"), 1) << "in its own explosion";
        EXPECT_EQ(Sounds("bang"), bangs + 1);
        EXPECT_EQ(Rockets(), 0) << "no death, no rockets";
        EXPECT_EQ(game::StatusValue("kills"), 0) << "blowing itself up is no kill";
        EXPECT_EQ(CountNamed("level-bomber-test"), 1) << "the level stays";
        EXPECT_EQ(CountNamed("Sibling"), 1);
        EXPECT_EQ(CountNamed("SwineLuftwaffe"), c.straightInTheLevel ? 1 : 0)
            << "the container goes with it when it is its own";
        // Leftovers would spoil the next case, which expects exactly one explosion and one
        // sibling.
        for (eng::GameObject* o : world().Objects())
            if (o->Name() == "Hero" || o->Name() == "Explosion" || o->Name() == "Sibling") world().Destroy(o);
        // The emptied container outlives the bomber only when the bomber was moved out of it. In
        // the other case it is already gone, and the pointer must not be used.
        if (c.straightInTheLevel) world().Destroy(container);
        Frames(Seconds(0.5f));
    }
}

TEST_F(BomberTest, ABomberMissingAPartIsSwitchedOffWithAnErrorNamingIt) {
    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {
        {"no path", "flight path"},
        {"no bomb bay", "bomb bay"},
        {"no rocket template", "rocket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors from the case before are dropped, and the object gets a name of its own below, so
        // a match can only come from this bomber.
        errors.clear();
        SwineLuftwaffe* b = Bomber({0, 8});
        ASSERT_NE(b, nullptr);
        b->gameObject()->SetName("Bomber-" + std::string(c.name));
        const std::string name = c.name;
        if (name == "no path") {
            // Clearing the pointer is not the whole of it: the box is on the container, so the
            // bomber is also moved away from that parent.
            b->pathCollider = nullptr;
            b->transform().SetParent(&level->transform());
        } else if (name == "no bomb bay") {
            world().Destroy(b->gameObject()->GetComponent<game::DropController>());
            // Carries out the removal now, so the bay is already missing when the bomber's first
            // frame runs.
            world().FlushDestroyed();
        } else {
            b->RocketPref = "Enemies/NoSuchRocket";
        }
        Frames(2);
        EXPECT_FALSE(b->gameObject()->ActiveSelf()) << "switched off";
        bool named = false;
        // Both words must stand in the same message. The missing part in one error and the
        // object's name in another would not tell a reader which bomber to mend.
        for (const std::string& e : errors)
            named = named || (e.find(c.says) != std::string::npos &&
                              e.find(b->gameObject()->Name()) != std::string::npos);
        EXPECT_TRUE(named) << "an error names the object and what it misses";
        Frames(Seconds(1));
        EXPECT_EQ(Rockets(), 0);
        world().Destroy(b->gameObject());
        Frames(1);
    }
}

} // namespace
