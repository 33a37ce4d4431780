// Collider geometry: scale and mirroring, concave polygons, two-sided edges, chains that stay solid when
// mirrored, unusable shapes, and sliding over the seams of chain ground.
#include "PhysicsFixture.h"

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

namespace {

using eng::RigidbodyType2D;
using eng::Vec2;

// Mirroring moves an offset box to the other side without changing its width, so the tests compare
// centres. The rectangle's x is its edge, hence the added half width.
float CentreX(const eng::Rect& r) {
    return r.x + r.w / 2;
}

TEST_F(PhysicsTest, ShapesFollowScaleAndMirroring) {
    eng::GameObject* o = Make("Hero", {0, 0});
    o->transform().SetLocalScale({-1, 1});
    auto* box = Box(o, {1, 1});
    box->SetOffset({1, 0});
    // Read without running a frame, so a scale set before the collider was added must count at
    // once: offset 1 times scale -1 gives -1. The later change of scale is only checked after a
    // frame.
    EXPECT_NEAR(CentreX(box->Bounds()), -1, 1e-4);
    o->transform().SetLocalScale({1, 1}); // turning round at run time
    Frames(1);
    EXPECT_NEAR(CentreX(box->Bounds()), 1, 1e-4);

    o->transform().SetLocalScale({2, 3});
    // The child has no scale of its own and takes 2 by 3 from its parent. A circle cannot stretch
    // to an ellipse, so the larger 3 applies to both directions.
    eng::GameObject* child = world().CreateObject("Ball", o);
    auto* ball = child->AddComponent<eng::CircleCollider2D>();
    Frames(1);
    EXPECT_NEAR(box->Bounds().w, 2 + SKIN, 1e-3);
    EXPECT_NEAR(box->Bounds().h, 3 + SKIN, 1e-3);
    EXPECT_NEAR(ball->Bounds().w, 3, 1e-4); // round, by the larger scale
}

TEST_F(PhysicsTest, ConcavePolygonKeepsItsNotch) {
    eng::GameObject* l = Make("Step", {0, 0}, "Ground");
    auto* poly = l->AddComponent<eng::PolygonCollider2D>();
    // An L shape whose inner floor lies at y = 1 from x = 1 to 3. A convex hull would close the
    // notch with a line from (3, 1) to (1, 3), which passes y = 2 at the crate's x, so the crate
    // would rest higher than the 1.25 expected.
    poly->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    eng::GameObject* crate = Crate("Crate", {2, 4});
    Frames(120);
    EXPECT_NEAR(crate->transform().Position().y, 1.25, SKIN); // on the inner floor, not on a hull
    EXPECT_NEAR(crate->transform().Position().x, 2, 0.05);
}

TEST_F(PhysicsTest, EdgesBlockFromBothSidesAndMirroredChainsStaySolid) {
    eng::GameObject* edge = Make("Ledge", {0, 2}, "Ground");
    edge->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-2, 0}, {0, 0}, {2, 0}});
    // The two crates stand at x = -1 and x = 1 so that each meets the ledge alone, one from above
    // and one from below.
    eng::GameObject* above = Crate("Above", {-1, 3});
    eng::GameObject* below = Crate("Below", {1, 1});
    below->GetComponent<eng::Rigidbody2D>()->SetGravityScale(-1); // falls upwards
    eng::GameObject* mirrored = Ground(-3);
    // A negative x scale reverses the direction in which the ground's points wind. If the solid
    // side simply followed that direction, the crate would fall through.
    mirrored->transform().SetLocalScale({-1, 1});
    eng::GameObject* onMirrored = Crate("OnMirrored", {6, -2});
    Frames(120);
    EXPECT_NEAR(above->transform().Position().y, 2.25, SKIN);
    EXPECT_NEAR(below->transform().Position().y, 1.75, SKIN);
    EXPECT_NEAR(onMirrored->transform().Position().y, -2.75, SKIN);
}

TEST_F(PhysicsTest, UnusableShapesAreReportedAndTouchNothing) {
    struct Case {
        const char* name;
        std::function<eng::Collider2D*(eng::GameObject*)> make;
    };
    const Case cases[] = {
        {"flat box",
         [](eng::GameObject* o) {
             auto* b = o->AddComponent<eng::BoxCollider2D>();
             b->SetSize({2, 0});
             return b;
         }},
        {"polygon on a line",
         [](eng::GameObject* o) {
             auto* p = o->AddComponent<eng::PolygonCollider2D>();
             // All the points lie on y = x, so the polygon has no area.
             p->SetPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
             return p;
         }},
        {"self-crossing polygon",
         [](eng::GameObject* o) {
             auto* p = o->AddComponent<eng::PolygonCollider2D>();
             // The edge from (0, 0) to (2, 2) crosses the one from (2, 0) to (0, 2) at (1, 1), so
             // the outline has no clear inside.
             p->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}});
             return p;
         }},
        {"one-point edge",
         [](eng::GameObject* o) {
             auto* e = o->AddComponent<eng::EdgeCollider2D>();
             // The points are only 0.001 apart and must be treated as one, which leaves no edge to
             // build.
             e->SetPoints({{1, 1}, {1.001f, 1}});
             return e;
         }},
        {"loop of two points",
         [](eng::GameObject* o) {
             auto* c = o->AddComponent<eng::ChainCollider2D>();
             // The last point repeats the first, so only two distinct points remain and they
             // cannot enclose anything.
             c->SetPoints({{0, 0}, {1, 0}, {0, 0}});
             return c;
         }},
        {"circle of no size",
         [](eng::GameObject* o) {
             auto* c = o->AddComponent<eng::CircleCollider2D>();
             c->SetRadius(0);
             return c;
         }},
        {"scaled to nothing",
         [](eng::GameObject* o) {
             // Set before the collider is added, because the checks below run before any frame.
             // The box itself has a usable size; only the scale flattens it.
             o->transform().SetLocalScale({0, 1});
             return o->AddComponent<eng::BoxCollider2D>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, started before the collider is made, catches the warning
        // given on creation and keeps an earlier case's warning from counting.
        eng::LogCapture log;
        eng::GameObject* o = Make(c.name, {0, 0});
        eng::Collider2D* collider = c.make(o);
        EXPECT_FALSE(collider->InSimulation());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, std::string("on \"") + c.name + "\""));
        Frames(1);
        EXPECT_EQ(eng::Physics2D::OverlapCircle(services(), {0, 0}, 5, eng::Physics2D::ALL_LAYERS, true),
                  nullptr);
        world().Destroy(o);
        Frames(1);
    }
}

TEST_F(PhysicsTest, BoxSlidesDownAChainSlopeWithoutSnaggingAtItsSeams) {
    // A 25 degree slope with a vertex every unit along it: solid below it as a closed chain wound
    // counter-clockwise, or an open chain.
    const float angle = 25 * eng::DEG2RAD;
    // The unit vector along the slope; up is the unit vector at right angles to it, pointing away
    // from the surface.
    const Vec2 down{std::cos(angle), -std::sin(angle)};
    const Vec2 up{std::sin(angle), std::cos(angle)};
    const int segments = 12;
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "closed" : "open");
        // The closed outline begins with two bottom corners, left then right, 2 units below the
        // foot of the slope. The surface follows from its foot back to the top, which makes the
        // winding counter-clockwise.
        std::vector<Vec2> outline;
        if (loop)
            outline = {{0, -segments * std::sin(angle) - 2},
                       {segments * down.x, -segments * std::sin(angle) - 2}};
        // Counts down so that the surface runs from right to left in both variants, 13 points for
        // 12 segments.
        for (int k = segments; k >= 0; --k)
            outline.push_back(down * static_cast<float>(k));
        eng::GameObject* slope = Make("Slope", {0, 0}, "Ground");
        auto* chain = slope->AddComponent<eng::ChainCollider2D>();
        chain->SetLoop(loop);
        chain->SetPoints(outline);

        // Starts between two vertices, 0.6 along the slope. Its centre is 0.26 off the surface:
        // half of the 0.5 box plus a gap of 0.01.
        eng::GameObject* crate = Make("Crate", down * 0.6f + up * 0.26f);
        crate->transform().SetRotation(-25);
        auto* rb = Body(crate);
        // With rotation frozen and no friction, only gravity and the contacts with the chain
        // change the speed, so a snag cannot be mistaken for anything else.
        rb->SetFreezeRotation(true);
        Box(crate, {0.5f, 0.5f})->SetFriction(0);

        std::vector<float> speeds;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            speeds.push_back(rb->Velocity().Length());
        }
        ASSERT_GT(crate->transform().Position().x, 7 * down.x); // it crossed six seams or more
        // A snag shows as a drop in speed from one frame to the next, even if the crate gets away
        // again. The 0.001 leaves room for rounding.
        for (size_t i = 1; i < speeds.size(); ++i)
            EXPECT_GE(speeds[i], speeds[i - 1] - 1e-3f) << "frame " << i;
        // 9.81 * 0.4226 * 2 is about 8.29. The crate covers about 8.3 units in that time, so from
        // 0.6 it ends near 8.9, still on the 12-unit slope.
        EXPECT_NEAR(speeds.back(), 9.81 * std::sin(angle) * 2, 0.1); // free sliding: g sin(angle) for 2 s
        world().Destroy(slope);
        world().Destroy(crate);
        Frames(1);
    }
}

} // namespace
