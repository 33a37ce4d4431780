// Line casts, ray casts and overlap queries: layers, triggers, what a hit reports.
#include "PhysicsFixture.h"

#include "engine/physics/Collider2D.h"

namespace {

using eng::Layers;
using eng::Physics2D;
using eng::Vec2;

// Casts lines and rays and tests overlaps in one small fixed scene, then compares the hits with
// positions worked out from the shapes. SetUp builds the scene on top of the physics fixture, and
// the tests query it through the static Physics2D functions, which reach the simulation through
// the engine's services. The queries run without a frame in between, so colliders must be findable
// as soon as they are made. The last test takes the physics system away and expects empty answers.
class QueryTest : public PhysicsTest {
protected:
    // Ground at y = 0, an enemy above it, a trigger area on the ground layer between them, a crate on the
    // left.
    void SetUp() override {
        // Must come first: the helpers below create objects in the engine's world.
        PhysicsTest::SetUp();
        ground = Ground(0);
        // Along x = 0 the enemy covers y 1.75 to 2.25, the zone 0.75 to 1.25, and the ground's top
        // is at 0. The crate covers x -3.5 to -2.5 and y 0 to 1.
        enemy = Make("Enemy", {0, 2}, "Enemy");
        Box(enemy, {1, 0.5f});
        zone = Make("Zone", {0, 1}, "Ground");
        Box(zone, {4, 0.5f}, true);
        crate = Make("Crate", {-3, 0.5f}, "Movable");
        Box(crate, {1, 1});
    }
    eng::GameObject *ground = nullptr, *enemy = nullptr, *zone = nullptr, *crate = nullptr;
};

TEST_F(QueryTest, LinecastSeesOnlyTheLayersAskedForAndNoTriggers) {
    // The line is 5 long. It passes the enemy, whose layer is not in the mask, and the zone, which
    // is on the Ground layer but is a trigger, then meets the ground after 4 units: 4 / 5 = 0.8.
    eng::RaycastHit2D hit =
        Physics2D::Linecast(services(), {0, 4}, {0, -1}, Layers::Mask("Ground", "Movable"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.collider, ground->GetComponent<eng::Collider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.x, 0, 1e-4);
    EXPECT_NEAR(hit.point.y, 0, 1e-4);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4);
    EXPECT_NEAR(hit.distance, 4, 1e-4);
    EXPECT_NEAR(hit.fraction, 0.8, 1e-4);

    hit = Physics2D::Linecast(services(), {0, 4}, {0, -1}, Layers::Mask("Ground", "Enemy"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, enemy);
    EXPECT_NEAR(hit.point.y, 2.25, SKIN);

    // Ends below the zone and above the ground, so the trigger is the only thing on the Ground
    // layer it crosses.
    EXPECT_FALSE(Physics2D::Linecast(services(), {0, 4}, {0, 0.5f}, Layers::Mask("Ground")));
    EXPECT_FALSE(Physics2D::Linecast(services(), {0, 4}, {0, 4}, Physics2D::ALL_LAYERS));
}

TEST_F(QueryTest, RaycastGoesAsFarAsItIsTold) {
    unsigned solid = Layers::Mask("Ground", "Movable");
    // Reaches x = -4, half a unit short of the crate's left side.
    EXPECT_FALSE(Physics2D::Raycast(services(), {-6, 0.5f}, {1, 0}, 2, solid));
    // Only the direction of the vector counts, not its length of 10: the distance comes back as
    // 2.5 world units.
    eng::RaycastHit2D hit = Physics2D::Raycast(services(), {-6, 0.5f}, {10, 0}, 5, solid);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, crate);
    EXPECT_NEAR(hit.point.x, -3.5, SKIN);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    EXPECT_NEAR(hit.distance, 2.5, SKIN);
    EXPECT_TRUE(
        Physics2D::Raycast(services(), {-6, 0.5f}, {1, 0}, std::numeric_limits<float>::infinity(), solid));
    // A zero vector has no direction to follow, and the answer is no hit.
    EXPECT_FALSE(Physics2D::Raycast(services(), {-6, 0.5f}, {0, 0}, 5, solid));
}

// Starting at the crate's centre gives fraction 0 and the start as the hit point. With no surface
// crossed, the normal points back against the cast: down for a cast going up.
TEST_F(QueryTest, CastFromInsideAColliderHitsItAtItsStart) {
    eng::RaycastHit2D hit = Physics2D::Linecast(services(), {-3, 0.5f}, {-3, 3}, Layers::Mask("Movable"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, crate);
    EXPECT_EQ(hit.fraction, 0);
    EXPECT_EQ(hit.point, (Vec2{-3, 0.5f}));
    EXPECT_NEAR(hit.normal.y, -1, 1e-5);
}

TEST_F(QueryTest, DefaultMaskSkipsIgnoreRaycast) {
    crate->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    eng::RaycastHit2D hit = Physics2D::Raycast(services(), {-6, 0.5f}, {1, 0});
    // Also holds when the ray hits nothing; the explicit mask below proves that the crate is in
    // the ray's way.
    EXPECT_NE(hit.gameObject, crate);
    EXPECT_TRUE(Physics2D::Raycast(services(), {-6, 0.5f}, {1, 0}, 10, Layers::Mask("Ignore Raycast")));
}

TEST_F(QueryTest, OverlapsFilterByLayerAndTriggers) {
    using List = std::vector<eng::Collider2D*>;
    auto* zoneBox = zone->GetComponent<eng::Collider2D>();
    auto* enemyBox = enemy->GetComponent<eng::Collider2D>();
    // The circle covers y 0.9 to 2.1, touching both the enemy and the zone. The lists are compared
    // in order, and the expected order is the one in which SetUp made the colliders.
    EXPECT_EQ(Physics2D::OverlapCircleAll(services(), {0, 1.5f}, 0.6f, Physics2D::ALL_LAYERS),
              (List{enemyBox}));
    EXPECT_EQ(Physics2D::OverlapCircleAll(services(), {0, 1.5f}, 0.6f, Physics2D::ALL_LAYERS, true),
              (List{enemyBox, zoneBox}));
    EXPECT_EQ(Physics2D::OverlapCircle(services(), {0, 1.5f}, 0.6f, Physics2D::ALL_LAYERS, true), enemyBox);
    EXPECT_EQ(Physics2D::OverlapCircle(services(), {0, 1.5f}, 0.6f, Layers::Mask("Ground"), true), zoneBox);
    // Covers only y 1.4 to 1.6, inside the gap between zone and enemy.
    EXPECT_EQ(Physics2D::OverlapCircle(services(), {0, 1.5f}, 0.1f), nullptr);
    // A thin box lying across the gap misses; turned upright it reaches the enemy and the ground's chain.
    EXPECT_EQ(Physics2D::OverlapBoxAll(services(), {0, 1.5f}, {3, 0.1f}, 0), List{});
    // The angle is in degrees. Upright, the box spans y 0 to 3; it also crosses the zone, which is
    // left out because triggers were not asked for.
    EXPECT_EQ(Physics2D::OverlapBoxAll(services(), {0, 1.5f}, {3, 0.1f}, 90),
              (List{ground->GetComponent<eng::Collider2D>(), enemyBox}));
}

TEST_F(QueryTest, NothingIsFoundWithoutAPhysicsSystem) {
    // The system goes while the engine and the scene's colliders live on, so both must cope with
    // its absence.
    physics.reset();
    EXPECT_FALSE(Physics2D::Linecast(services(), {0, 4}, {0, -1}, Physics2D::ALL_LAYERS));
    EXPECT_EQ(Physics2D::OverlapCircle(services(), {0, 0}, 10), nullptr);
    EXPECT_EQ(Physics2D::Gravity(services()), eng::PhysicsSystem::DEFAULT_GRAVITY);
    Frames(2); // and the scene still runs, its colliders out of any simulation
    EXPECT_FALSE(enemy->GetComponent<eng::Collider2D>()->InSimulation());
}

} // namespace
