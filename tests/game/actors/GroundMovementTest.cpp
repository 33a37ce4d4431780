// Facing and ground movement with real Box2D bodies: the grace period after walking off a ledge, held by a
// paused game; what counts as ground; an actor without a ground check; moving and turning.
#include "ActorsFixture.h"

#include "game/actors/BaseMoveController.h"

#include <vector>

namespace {

// The smallest walking actor: the base steps and a steady input.
class Walker : public game::BaseMoveController {
public:
    // Direction passed to `Move` each frame until a test changes it. With the speed of 5 set in
    // `MakeWalker`, -1 gives a velocity of -5 along x.
    float input = 0;

protected:
    void Update() override {
        BaseMoveController::Update();
        Move(input);
    }
};

class GroundMovementTest : public ActorsTest {
protected:
    // A hero-sized actor with its origin at the feet and, unless told otherwise, a ground check below them.
    Walker* MakeWalker(eng::Vec2 feet, bool groundCheck = true) {
        eng::GameObject* o = world().CreateObject("Walker");
        o->SetLayer(eng::Layers::NameToLayer("Player"));
        o->transform().SetPosition(feet);
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(3);
        rb->SetFreezeRotation(true);
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize({0.5f, 1.25f});
        // Half the height of 1.25, which puts the bottom edge of the box at the object's origin,
        // the feet.
        box->SetOffset({0, 0.625f});
        // Friction with the floor would eat into the speed that `Move` sets, and the movement test
        // compares that speed with exactly 5.
        box->SetFriction(0);
        // The child is in place before the Walker component is added, so it can be found however
        // early the component looks for it.
        if (groundCheck)
            world().CreateObject("GroundCheck", o)->transform().SetLocalPosition(eng::Vec2{0, -0.1f});
        Walker* w = o->AddComponent<Walker>();
        w->SetSpeed(5);
        return w;
    }
    // Frames until the walker's body starts to fall; the count, or -1.
    int UntilFalling(Walker* w, int limit) {
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            // The threshold of 0.5 passes over the small vertical speeds of a body settling on the
            // ground. The index is zero-based: a fall seen after the first frame returns 0, so
            // callers test for >= 0.
            if (w->gameObject()->GetComponent<eng::Rigidbody2D>()->Velocity().y < -0.5f) return i;
        }
        return -1;
    }
};

TEST_F(GroundMovementTest, WalkingOffALedgeKeepsGroundedForTheGracePeriodOnly) {
    // The ledge ends at x = 0. From x = -2 at speed 5, the box, 0.25 to either side, clears it
    // after 2.25 units, about 27 frames, well inside the limit of 120.
    Ground(0, -20, 0);
    Walker* w = MakeWalker({-2, 0.02f});
    Frames(10);
    ASSERT_TRUE(w->Grounded());
    w->input = 1;
    ASSERT_GE(UntilFalling(w, 120), 0);
    // The casts lose the ledge at most a frame before the body does; 0.15 s is nine frames.
    int graceFrames = 0;
    // The cap of 30 ends the loop even if the walker never stops being grounded; the upper bound
    // below then fails.
    while (w->Grounded() && graceFrames < 30) {
        ++graceFrames;
        Frames(1);
    }
    // Counting begins only once the body falls faster than 0.5, when part of the nine frames is
    // already spent, hence a lower bound of 7.
    EXPECT_GE(graceFrames, 7);
    EXPECT_LE(graceFrames, 9);
    Frames(20);
    EXPECT_FALSE(w->Grounded()) << "the grace period is over for good";
}

TEST_F(GroundMovementTest, APausedGameHoldsTheGracePeriod) {
    Ground(0, -20, 0);
    Walker* w = MakeWalker({-2, 0.02f});
    w->input = 1;
    ASSERT_GE(UntilFalling(w, 120), 0);
    // The pause has to begin inside the grace period, otherwise there would be nothing left for it
    // to hold.
    ASSERT_TRUE(w->Grounded());
    eng::Time::SetTimeScale(services(), 0);
    // 120 frames, far more than the nine of the grace period, so frames counted without regard to
    // the time scale would end it here.
    Frames(Seconds(2));
    EXPECT_TRUE(w->Grounded());
    eng::Time::SetTimeScale(services(), 1);
    Frames(10);
    EXPECT_FALSE(w->Grounded());
}

TEST_F(GroundMovementTest, OnlyGroundAndMovableCountAsGround) {
    struct Case {
        const char* layer;
        bool grounded;
    };
    for (const Case& c :
         {Case{"Ground", true}, Case{"Movable", true}, Case{"Enemy", false}, Case{"Default", false}}) {
        SCOPED_TRACE(c.layer);
        eng::GameObject* floor = world().CreateObject("Floor");
        floor->SetLayer(eng::Layers::NameToLayer(c.layer));
        // Half the floor's height of 1, so its top lies at y = 0, just under the walker's feet.
        floor->transform().SetPosition(eng::Vec2{0, -0.5f});
        floor->AddComponent<eng::BoxCollider2D>()->SetSize({4, 1});
        Walker* w = MakeWalker({0, 0.02f});
        Frames(30);
        // Checked for all four layers: the body rests on the floor even where `Grounded` is false,
        // so the layer decides the answer and not a fall.
        EXPECT_LT(std::fabs(w->transform().Position().y), 0.05f) << "standing on it";
        EXPECT_EQ(w->Grounded(), c.grounded);
        world().Destroy(floor);
        world().Destroy(w->gameObject());
        Frames(1);
    }
}

TEST_F(GroundMovementTest, WithoutAGroundCheckTheActorIsNeverGroundedAndSaysSo) {
    eng::LogCapture log;
    Ground();
    Walker* w = MakeWalker({0, 0.02f}, false);
    Frames(30);
    EXPECT_FALSE(w->Grounded());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"Walker\" has no \"GroundCheck\""));
}

TEST_F(GroundMovementTest, MovingSetsTheSpeedAndTurnsOnceToTheSideItMovesTo) {
    Ground();
    Walker* w = MakeWalker({0, 0.02f});
    Frames(5);
    auto* rb = w->gameObject()->GetComponent<eng::Rigidbody2D>();
    auto scaleX = [&] { return w->transform().LocalScale().x; };

    w->input = -1;
    // An even number of frames on purpose: turning on each of them would bring the scale back to
    // where it began and fail the check.
    Frames(10);
    EXPECT_FALSE(w->FacingRight());
    EXPECT_EQ(scaleX(), -1);
    EXPECT_FLOAT_EQ(rb->Velocity().x, -5);
    w->input = 0;
    Frames(1);
    EXPECT_EQ(rb->Velocity().x, 0) << "stops at once";
    EXPECT_FALSE(w->FacingRight()) << "and keeps its facing";
    w->input = 1;
    Frames(10);
    EXPECT_TRUE(w->FacingRight());
    EXPECT_EQ(scaleX(), 1) << "turned once, not every frame";
    EXPECT_FLOAT_EQ(rb->Velocity().x, 5);
}

TEST_F(GroundMovementTest, LookAtTurnsTowardsThePointOnlyWhenItLiesToTheOtherSide) {
    struct Case {
        const char* name;
        bool facingRight;
        float x;
        bool turns;
    };
    const Case cases[] = {
        {"right, point to the left", true, -3, true},    {"right, point to the right", true, 3, false},
        {"left, point to the right", false, 3, true},    {"left, point to the left", false, -3, false},
        {"right, point straight above", true, 0, false}, {"left, point straight above", false, 0, false},
    };
    // In the air with no ground. After this one frame no more are run, so the walker keeps its
    // place through all the cases.
    Walker* w = MakeWalker({0, 5});
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (w->FacingRight() != c.facingRight) w->Flip();
        const float scale = w->transform().LocalScale().x;
        // `c.x` is relative to the walker, and the height of 9 plays no part in turning. Facing
        // right with x = -3, the scale goes from 1 to -1; with x = 0 the point is on neither side
        // and the facing stays.
        w->LookAt({w->transform().Position().x + c.x, 9});
        EXPECT_EQ(w->FacingRight() != c.facingRight, c.turns);
        EXPECT_EQ(w->transform().LocalScale().x == -scale, c.turns);
    }
}

} // namespace
