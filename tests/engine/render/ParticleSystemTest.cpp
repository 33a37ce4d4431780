// Particles: bursts and continuous emission, lifetimes, scaled time, local and world space, and the effects'
// own random generator.
#include "RenderFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace eng::test {
namespace {

// Runs particle systems frame by frame, or by direct Emit and Simulate calls, and checks counts,
// positions, bounds and drawn pixels. MakeParticles sets up a short burst with fixed values, then
// lets the test's configure function override them before the component awakes. Rendering is
// started only in the tests that look at bounds or pixels. Where randomness would blur a result, a
// test sets equal minimum and maximum values so that the outcome can be calculated.
class ParticleTest : public RenderTest {
protected:
    ParticleSystem* MakeParticles(Vec2 at) {
        GameObject* o = world().CreateObject("Sparks");
        o->transform().SetPosition(Vec3{at, 0});
        world().BeginConstruction(); // fields first, as a template sets them, then awake and play
        auto* p = o->AddComponent<ParticleSystem>();
        p->looping = false;
        p->duration = 0.1f;
        p->rateOverTime = 0;
        p->burstCount = 20;
        // Equal limits make the lifetime exact, so the tests can count frames to the moment of
        // death.
        p->startLifetimeMin = p->startLifetimeMax = 0.5f;
        p->startSpeedMin = 1;
        p->startSpeedMax = 2;
        p->spread = 360;
        // Runs after the values above, so it can override any of them, and before EndConstruction,
        // so the system starts with the final ones.
        configure(*p);
        world().EndConstruction();
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }
    // Read at each MakeParticles call; a test may replace it between two calls to build differing
    // systems. As it stands it changes nothing.
    std::function<void(ParticleSystem&)> configure = [](ParticleSystem&) {};
};

TEST_F(ParticleTest, BurstParticlesDieAfterTheirLifetime) {
    ParticleSystem* p = MakeParticles({0, 0});
    Frames(1);
    EXPECT_EQ(p->ParticleCount(), 20);
    Frames(28); // 28 frames of 1/60 s: each has lived 0.467 s
    EXPECT_EQ(p->ParticleCount(), 20);
    EXPECT_TRUE(p->IsAlive());
    // Now the particles have had 31 frames, 0.517 s, which is past their 0.5 s. The system does
    // not loop and its duration of 0.1 s is long over, so it has also stopped playing.
    Frames(3);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(ParticleTest, PauseFreezesTheSimulation) {
    ParticleSystem* p = MakeParticles({0, 0});
    Frames(2);
    // A copy, to be compared with the live particles after the pause.
    std::vector<Particle> before = p->Particles();
    Time::SetTimeScale(services(), 0);
    // Two seconds of frames, four times a particle's lifetime: if time leaked through, the
    // particles would be dead and not just displaced.
    Frames(120);
    Time::SetTimeScale(services(), 1);
    ASSERT_EQ(p->ParticleCount(), 20);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(p->Particles()[i].position, before[i].position);
}

TEST_F(ParticleTest, ContinuousEmissionFollowsTheRateUntilStopped) {
    configure = [](ParticleSystem& s) {
        s.looping = true;
        s.duration = 1;
        s.burstCount = 0;
        s.rateOverTime = 30;
        s.startLifetimeMin = s.startLifetimeMax = 10;
    };
    ParticleSystem* p = MakeParticles({0, 0});
    Frames(60);
    // Thirty per second for 60 frames of 1/60 s, give or take one for rounding. With a lifetime of
    // 10 s none has died yet.
    EXPECT_NEAR(p->ParticleCount(), 30, 1);
    // Ends the emission only; the particles already out keep ageing.
    p->Stop();
    int atStop = p->ParticleCount();
    Frames(30);
    EXPECT_EQ(p->ParticleCount(), atStop);
    EXPECT_TRUE(p->IsAlive()) << "stopped, but its particles live on";
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitterAndLocalOnesFollow) {
    for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
        configure = [space](ParticleSystem& s) {
            s.simulationSpace = space;
            // Without speed the particles stay where they were emitted, so the centre of the
            // bounds is exactly that point.
            s.startSpeedMin = s.startSpeedMax = 0;
        };
        ParticleSystem* p = MakeParticles({1, 1});
        Frames(1);
        // Moved after the emission and with no frame in between: world particles stay at x = 1,
        // while local ones must show up at the emitter's new x = 5.
        p->transform().SetPosition(Vec2{5, 1});
        StartRender(640, 360);
        MakeCamera({0, 0});
        Rect bounds;
        ASSERT_TRUE(p->WorldBounds(bounds));
        float expectedX = space == ParticleSpace::World ? 1.0f : 5.0f;
        EXPECT_NEAR(bounds.x + bounds.w / 2, expectedX, 1e-4)
            << (space == ParticleSpace::World ? "world" : "local");
        // The engine was given a plain pointer, so the system is taken out before it is destroyed;
        // the next pass starts another.
        engine->RemoveSystem(render.get());
        render.reset();
    }
}

TEST_F(ParticleTest, GravityPullsAndFadeOutLowersAlpha) {
    configure = [](ParticleSystem& s) {
        s.startSpeedMin = s.startSpeedMax = 0;
        s.gravity = {0, -10};
        s.fadeOut = true;
        s.startColor = {1, 0, 0, 1};
        s.startSize = 1;
    };
    ParticleSystem* p = MakeParticles({0, 0});
    Frames(31); // emitted in the first frame, then 0.5 s of gravity
    // The burst has to be gone, so that the single particle emitted next is the one at index 0.
    ASSERT_EQ(p->ParticleCount(), 0) << "a lifetime of 0.5 s ends at the 31st frame";
    p->Emit(1);
    p->Simulate(0.25f);
    ASSERT_EQ(p->ParticleCount(), 1);
    // One step of 0.25 s: the speed becomes -10 * 0.25 = -2.5, and the position -2.5 * 0.25 =
    // -0.625.
    EXPECT_NEAR(p->Particles()[0].position.y, -0.625f, 1e-4); // v += g dt, then x += v dt
    StartRender(640, 360);
    MakeCamera({0, 0});
    p->transform().SetPosition(Vec2{0, 0.625f}); // bring the particle back to the centre of the view
    SurfacePtr frame = DrawAndRead();
    Rgb half = PixelAt(frame.get(), 320, 180);
    // Half its life gone: half of the red over the background.
    EXPECT_NEAR(half.r, (255 + BACKGROUND.r) / 2, 3);
    // The particle has no green of its own, so only the background's half remains.
    EXPECT_NEAR(half.g, BACKGROUND.g / 2, 3);
}

TEST_F(ParticleTest, EffectsNeverShiftThePlaySequence) {
    Random::SeedAll(7);
    RandomGenerator expected(0);
    // Copies the state of the play generator right after seeding, replacing the seed of 0. If an
    // effect drew from the play sequence, the two would give different next numbers.
    expected = Random::Play();
    ParticleSystem* p = MakeParticles({0, 0});
    Frames(3);
    p->Emit(50);
    EXPECT_EQ(Random::Play().Next(), expected.Next());
    std::vector<Particle> first = p->Particles();
    bool different = false;
    for (size_t i = 1; i < first.size(); ++i)
        different |= !(first[i].velocity == first[0].velocity);
    EXPECT_TRUE(different) << "speeds and directions are drawn at random";
}

TEST_F(ParticleTest, SquaresAndSpritesAreDrawn) {
    configure = [](ParticleSystem& s) {
        s.startSpeedMin = s.startSpeedMax = 0;
        s.burstCount = 1;
        s.startSize = 1;
        s.sprite = "Art/Solid#blue";
    };
    StartRender(640, 360);
    MakeCamera({0, 0});
    ParticleSystem* sprite = MakeParticles({-2, 0});
    // No sprite is named this time, so the particle is drawn as a plain square in its start
    // colour.
    configure = [](ParticleSystem& s) {
        s.startSpeedMin = s.startSpeedMax = 0;
        s.burstCount = 1;
        s.startSize = 0.5f;
        s.startColor = {0, 1, 0, 1};
    };
    MakeParticles({2, 0});
    Frames(1);
    ASSERT_EQ(sprite->ParticleCount(), 1);
    SurfacePtr frame = DrawAndRead();
    // The view is 20 units wide on 640 pixels, 32 to the unit, so x = -2 lies 64 pixels left of
    // the centre. The one-unit sprite reaches 16 pixels to either side, and the next check reads
    // its left edge.
    EXPECT_EQ(PixelAt(frame.get(), 320 - 64, 180), BLUE);
    EXPECT_EQ(PixelAt(frame.get(), 320 - 64 - 16, 180), BLUE);
    EXPECT_EQ(PixelAt(frame.get(), 320 + 64, 180), (Rgb{0, 255, 0}));
    // The square reaches 8 pixels from its centre, so the ninth is already background.
    EXPECT_EQ(PixelAt(frame.get(), 320 + 64 + 9, 180), BACKGROUND) << "half a unit: 16 pixels";
}

} // namespace
} // namespace eng::test
