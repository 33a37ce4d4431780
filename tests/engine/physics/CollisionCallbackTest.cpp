// Collision callbacks: contact details as each side sees them, compound bodies, and the dead-character layer.
#include "PhysicsFixture.h"

#include <algorithm>

namespace {

using eng::RigidbodyType2D;
using eng::Vec2;

// Counts whole lines that match exactly. A journal line reads as recorder, callback, then the
// other object's name, as in "foot CollisionEnter Ground".
int CountOf(const std::vector<std::string>& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

TEST_F(PhysicsTest, LandingBoxAndGroundEachSeeTheContactFromTheirSide) {
    eng::GameObject* ground = Ground(0);
    Recorder* groundSeen = Record(ground, "ground");
    eng::GameObject* crate = Crate("Crate", {0, 2});
    Recorder* crateSeen = Record(crate, "crate");
    // The fall takes about sqrt(2 * 1.75 / 9.81) = 0.6 s, or 36 frames, so 60 is just a limit.
    // Stopping at the first contact matters: later frames would add Stay entries, and the ground's
    // count of exactly 1 would fail.
    for (int i = 0; i < 60 && crateSeen->collisions.empty(); ++i)
        Frames(1);
    ASSERT_FALSE(crateSeen->collisions.empty());
    ASSERT_EQ(groundSeen->collisions.size(), 1u);

    // Falling 1.75 units gives about sqrt(2 * 9.81 * 1.75) = 5.86 units a second at the impact.
    const Recorder::Seen& c = crateSeen->collisions.front();
    EXPECT_EQ(c.callback, "CollisionEnter");
    EXPECT_EQ(c.gameObject, ground);
    // The ground has no body of its own, so the crate gets null here; listeners must expect that
    // when they hit static scenery.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.ownCollider, crate->GetComponent<eng::BoxCollider2D>());
    EXPECT_NEAR(c.normal.x, 0, 1e-4);
    EXPECT_NEAR(c.normal.y, 1, 1e-4);
    // The value is positive although the crate falls: it is the other side's velocity minus one's
    // own, 0 - (-5.86). The normal likewise points towards the receiver, up for the crate and down
    // for the ground.
    EXPECT_NEAR(c.relativeVelocity.y, 5.86, 0.3);
    // A flat face touches with its two lower corners, at x = -0.25 and 0.25.
    ASSERT_EQ(c.contacts.size(), 2u);
    for (auto& p : c.contacts) {
        EXPECT_NEAR(p.point.y, 0, SKIN);
        EXPECT_NEAR(std::fabs(p.point.x), 0.25, SKIN);
        EXPECT_NEAR(p.normal.y, 1, 1e-4);
    }
    const Recorder::Seen& g = groundSeen->collisions.front();
    EXPECT_EQ(g.gameObject, crate);
    EXPECT_EQ(g.rigidbody, crate->GetComponent<eng::Rigidbody2D>());
    EXPECT_NEAR(g.normal.y, -1, 1e-4);
    EXPECT_NEAR(g.relativeVelocity.y, -c.relativeVelocity.y, 1e-4);

    Frames(30);
    EXPECT_EQ(crateSeen->collisions.back().callback, "CollisionStay");
    EXPECT_GE(crate->transform().Position().y, 0.25f);
    EXPECT_LE(crate->transform().Position().y, 0.25f + SKIN);
    // Moving the crate by its transform must break the contact as well. The next frame reports the
    // exit to both sides, with no contact points left to give.
    crate->transform().SetPosition(Vec2{0, 5});
    Frames(1);
    EXPECT_EQ(crateSeen->collisions.back().callback, "CollisionExit");
    EXPECT_TRUE(crateSeen->collisions.back().contacts.empty());
    EXPECT_EQ(groundSeen->collisions.back().callback, "CollisionExit");
}

TEST_F(PhysicsTest, ChildColliderReportsThroughItsParentsBody) {
    Ground(0);
    // The sensor stands on the ground at x = 3, where the arm comes down. The foot lands at x = 1
    // and never reaches it.
    eng::GameObject* trigger = Make("Sensor", {3, 0.5f});
    Box(trigger, {0.5f, 1}, true);
    Record(trigger, "sensor");

    eng::GameObject* parent = Make("Parent", {0, 2});
    auto* rb = Body(parent);
    Record(parent, "parent");
    eng::GameObject* foot = world().CreateObject("Foot", parent);
    foot->transform().SetLocalPosition(Vec2{1, 0});
    auto* footBox = Box(foot, {0.5f, 0.5f});
    Record(foot, "foot");
    eng::GameObject* arm = world().CreateObject("Arm", parent);
    arm->transform().SetLocalPosition(Vec2{3, 0});
    Box(arm, {0.5f, 0.5f});

    // Attachment is settled as soon as the components exist, before a frame has run. The parent
    // has no collider itself, so its body counts just the two child boxes.
    EXPECT_EQ(footBox->AttachedRigidbody(), rb);
    EXPECT_EQ(rb->AttachedColliders().size(), 2u);
    Frames(60);
    // One body: it landed on both boxes, level, with the children where they were on it.
    EXPECT_NEAR(parent->transform().Position().y, 0.25, SKIN);
    EXPECT_NEAR(foot->transform().Position().x, 1, 1e-3);
    EXPECT_NEAR(arm->transform().Position().y, 0.25, SKIN);
    EXPECT_EQ(CountOf(journal, "parent CollisionEnter Ground"), 2); // one per child collider
    EXPECT_EQ(CountOf(journal, "foot CollisionEnter Ground"), 1);
    // The arm, a child without a recorder, reaches the sensor: the parent hears it, naming the arm.
    EXPECT_EQ(CountOf(journal, "parent TriggerEnter Sensor"), 1);
    EXPECT_EQ(CountOf(journal, "sensor TriggerEnter Arm"), 1);
    // An event goes to the object with the collider and to the one with the body, not to siblings:
    // what the arm touches is no business of the foot.
    EXPECT_EQ(CountOf(journal, "foot TriggerEnter Sensor"), 0);
}

TEST_F(PhysicsTest, AddingAndRemovingABodyMovesColliders) {
    eng::GameObject* parent = Make("Parent", {0, 5});
    eng::GameObject* child = world().CreateObject("Child", parent);
    auto* box = Box(child, {1, 1});
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box->InSimulation());
    auto* rb = Body(parent);
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    Frames(10);
    EXPECT_LT(child->transform().Position().y, 5.0f); // falls with its parent's body now
    world().Destroy(rb);
    Frames(1); // the body goes at the end of this frame
    // Sampled after the frame that removes the body. From here the box is static, so the exact
    // comparison ten frames later is right: nothing may move it at all.
    float y = child->transform().Position().y;
    Frames(10);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box->InSimulation());
    EXPECT_EQ(child->transform().Position().y, y);
    // Re-parented under a body, it joins that body.
    eng::GameObject* other = Make("Other", {10, 10});
    auto* otherBody = Body(other);
    // The collider joins the new parent's body at once; no frame runs before the check.
    child->transform().SetParent(&other->transform());
    EXPECT_EQ(box->AttachedRigidbody(), otherBody);
}

TEST_F(PhysicsTest, DeadCharacterRestsOnGroundButFallsThroughEnemies) {
    // restsAt is the height of the hero's centre. The enemy box spans 0.75 to 1.25, so a Player
    // stops on it at 1.5, while a Dead one passes through and rests on the ground at 0.25.
    struct Case {
        const char* layer;
        float restsAt;
        bool touchesEnemy;
    };
    const Case cases[] = {{"Dead", 0.25f, false}, {"Player", 1.25f + 0.25f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        // Rebuilds the fixture so that each layer starts in an empty world. The framework has
        // already run SetUp once and will run TearDown after the test, so this order keeps the
        // calls paired.
        TearDown();
        SetUp();
        journal.clear();
        Ground(0);
        eng::GameObject* enemy = Make("Enemy", {0, 1}, "Enemy");
        Box(enemy, {2, 0.5f});
        eng::GameObject* hero = Crate("Hero", {0, 3}, c.layer);
        Record(hero, "hero");
        Frames(120);
        EXPECT_NEAR(hero->transform().Position().y, c.restsAt, SKIN);
        // A hero that stops on the enemy never gets down to the ground, so exactly one of the two
        // counts is 1 in either case.
        EXPECT_EQ(CountOf(journal, "hero CollisionEnter Enemy"), c.touchesEnemy ? 1 : 0);
        EXPECT_EQ(CountOf(journal, "hero CollisionEnter Ground"), c.touchesEnemy ? 0 : 1);
    }
}

} // namespace
