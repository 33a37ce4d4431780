// Bodies: forces and impulses, constraints, body types, mass, moves and teleports, gravity.
#include "PhysicsFixture.h"

namespace {

using eng::ForceMode2D;
using eng::RigidbodyType2D;
using eng::Vec2;

// Drives bodies through forces, velocity changes, moves and gravity, running whole frames and
// comparing the outcome with simple mechanics. A frame here advances the simulation by one step of
// this length, so expected speeds and distances follow from counting frames. Most tests switch
// gravity off for the body, which leaves the test's own push as the sole cause of motion. Setters
// take effect in the simulation at once or at the next step, and several checks depend on which of
// the two it is.
constexpr float STEP = 1.0f / 60.0f;

class BodyTest : public PhysicsTest {
protected:
    // A weightless box floating at the origin.
    eng::Rigidbody2D* Floating(float mass = 1) {
        eng::GameObject* o = Make("Box", {0, 0});
        auto* rb = Body(o, RigidbodyType2D::Dynamic, 0);
        Box(o, {1, 1});
        // Set after the box is attached: the mass is to come from this field, not from the box's
        // area.
        rb->SetMass(mass);
        return rb;
    }
};

TEST_F(BodyTest, ForcesActForOneStepAndImpulsesAtOnce) {
    struct Case {
        float mass;
        ForceMode2D mode;
        Vec2 push;
        Vec2 afterOneStep;
    };
    // A force changes the velocity by force / mass * STEP, so 150 / 2.5 / 60 = 1. An impulse
    // changes it by impulse / mass, so -2 / 4 = -0.5.
    const Case cases[] = {
        {1, ForceMode2D::Force, {60, 0}, {1, 0}},
        {2.5f, ForceMode2D::Force, {0, 150}, {0, 1}},
        {1, ForceMode2D::Force, {1000, 0}, {1000 * STEP, 0}}, // the knock-back force of a hit
        {1, ForceMode2D::Impulse, {3, 0}, {3, 0}},
        {4, ForceMode2D::Impulse, {0, -2}, {0, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mass " << c.mass << (c.mode == ForceMode2D::Force ? " force" : " impulse"));
        auto* rb = Floating(c.mass);
        EXPECT_FLOAT_EQ(rb->Mass(), c.mass);
        rb->AddForce(c.push, c.mode);
        // An impulse shows in the velocity before any frame has run; a force has to wait for the
        // step.
        if (c.mode == ForceMode2D::Impulse) {
            EXPECT_NEAR(rb->Velocity().x, c.afterOneStep.x, 1e-4);
        }
        Frames(1);
        EXPECT_NEAR(rb->Velocity().x, c.afterOneStep.x, 1e-4);
        EXPECT_NEAR(rb->Velocity().y, c.afterOneStep.y, 1e-4);
        Frames(1); // a force lasts one step only
        EXPECT_NEAR(rb->Velocity().x, c.afterOneStep.x, 1e-4);
        EXPECT_NEAR(rb->Velocity().y, c.afterOneStep.y, 1e-4);
        // Each case starts at the origin, so the old box has to be gone first, or the two would
        // overlap and push each other apart.
        world().Destroy(rb->gameObject());
        Frames(1);
    }
}

TEST_F(BodyTest, FrozenRotationIgnoresTorque) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        auto* rb = Floating(2);
        rb->SetFreezeRotation(frozen);
        rb->AddTorque(5, ForceMode2D::Impulse);
        // Pushing half a unit to the right of the centre adds a turning impulse of 0.5 * 10 = 5 to
        // the torque above, and an upward speed of 10 / 2 = 5 whether or not rotation is frozen.
        rb->AddForceAtPosition({0, 10}, {0.5f, 0}, ForceMode2D::Impulse);
        Frames(10);
        if (frozen) {
            EXPECT_EQ(rb->AngularVelocity(), 0);
            EXPECT_EQ(rb->transform().Rotation(), 0);
        } else {
            EXPECT_GT(rb->AngularVelocity(), 100);
            EXPECT_GT(rb->transform().Rotation(), 10);
        }
        EXPECT_NEAR(rb->Velocity().y, 5, 1e-4); // freezing keeps the mass the body was given
        world().Destroy(rb->gameObject());
        Frames(1);
    }
}

TEST_F(BodyTest, BodyTypeChangesAtRunTime) {
    eng::GameObject* o = Make("Platform", {0, 5});
    auto* rb = Body(o, RigidbodyType2D::Static);
    Box(o, {2, 0.5f});
    Frames(10);
    EXPECT_EQ(o->transform().Position().y, 5);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetMass(100);
    Frames(10);
    // Ten steps of free fall cover about 0.15 units, from 5 to roughly 4.85.
    EXPECT_LT(o->transform().Position().y, 4.9f);
    EXPECT_FLOAT_EQ(rb->Mass(), 100);
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body keeps moving at the velocity it has, so the speed gained in the fall must
    // be cleared for it to stay put.
    rb->SetVelocity({0, 0});
    float y = o->transform().Position().y;
    Frames(10);
    EXPECT_EQ(o->transform().Position().y, y); // no gravity on kinematic bodies
}

TEST_F(BodyTest, MassFromTheFieldOrFromDensity) {
    eng::GameObject* o = Make("Slab", {0, 0});
    auto* rb = Body(o, RigidbodyType2D::Dynamic, 0);
    auto* box = Box(o, {2, 1});
    box->SetDensity(3);
    // The density of 3 has no influence until automatic mass is switched on.
    EXPECT_FLOAT_EQ(rb->Mass(), 1);
    rb->SetUseAutoMass(true);
    // Area times density: 2 * 1 * 3 = 6. The resize below doubles the area and must update the
    // mass without a frame in between.
    EXPECT_FLOAT_EQ(rb->Mass(), 6);
    box->SetSize({4, 1});
    EXPECT_FLOAT_EQ(rb->Mass(), 12);
    // Shows that the simulation uses the new mass as well: 12 / 12 = 1.
    rb->AddForce({12, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);
}

TEST_F(BodyTest, MovePositionArrivesInOneStepAndTeleportsFollowTheTransform) {
    eng::GameObject* k = Make("Kinematic", {0, 0});
    auto* rb = Body(k, RigidbodyType2D::Kinematic);
    Box(k, {1, 1});
    rb->MovePosition({3, 1});
    Frames(1);
    EXPECT_NEAR(k->transform().Position().x, 3, 1e-4);
    EXPECT_NEAR(k->transform().Position().y, 1, 1e-4);
    // The move must not leave a velocity behind, or the body would run on past its target.
    EXPECT_EQ(rb->Velocity(), (Vec2{0, 0}));

    auto* floating = Floating();
    floating->SetVelocity({1, 0});
    // Written to the transform, not the body. The next step has to start from the new place and
    // keep the velocity, ending at -10 + 1/60.
    floating->transform().SetPosition(Vec2{-10, 4});
    floating->transform().SetRotation(30);
    Frames(1);
    EXPECT_NEAR(floating->Position().x, -10 + STEP, 1e-4);
    EXPECT_NEAR(floating->Position().y, 4, 1e-4);
    EXPECT_NEAR(floating->Rotation(), 30, 1e-3);
    // The other direction: a position set on the body shows in the transform at once, without a
    // frame.
    floating->SetPosition({7, 7});
    EXPECT_EQ(floating->transform().Position().XY(), (Vec2{7, 7}));
}

TEST_F(BodyTest, GravityIsReadableAndSettable) {
    EXPECT_EQ(eng::Physics2D::Gravity(services()), (Vec2{0, -9.81f}));
    eng::GameObject* o = Make("Stone", {0, 0});
    Body(o);
    Box(o, {1, 1});
    // Sixty steps of 1/60 s make one second, so the speed equals the gravity.
    Frames(60);
    EXPECT_NEAR(o->GetComponent<eng::Rigidbody2D>()->Velocity().y, -9.81, 0.01);
    eng::Physics2D::SetGravity(services(), {0, 0});
    // Without gravity the stone would go on falling at the speed it has gathered, so that is
    // cleared too.
    o->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});
    float y = o->transform().Position().y;
    Frames(10);
    EXPECT_EQ(o->transform().Position().y, y);
}

TEST_F(BodyTest, BodiesNeverSleep) {
    Ground(0);
    // The crate's underside starts at 0.3 - 0.25 = 0.05 above the ground, so it lands within the
    // first few frames.
    eng::GameObject* crate = Crate("Crate", {0, 0.3f});
    Recorder* seen = Record(crate, "crate");
    Frames(300); // Box2D would put a resting body to sleep after half a second
    size_t before = seen->collisions.size();
    Frames(1);
    // A body in contact gets one callback per frame, while a sleeping one would get none and leave
    // the count as it was.
    EXPECT_EQ(seen->collisions.size(), before + 1);
    EXPECT_EQ(seen->collisions.back().callback, "CollisionStay");
}

} // namespace
