// The snow levels' objects in a real scene with physics and sound: the wind's push each step and its gusts
// over a fixed seed, the snow patch's limit on speeding up, the trampoline's fling and the air jump it gives
// back, and the screen's snow riding with the camera and drifting with the wind.
#include "ObjectsFixture.h"

#include "game/level/CameraController.h"
#include "game/level/FollowGameCamera.h"
#include "game/objects/ScreenParticleFX.h"
#include "game/objects/SnowPlatform.h"
#include "game/objects/Trampoline.h"
#include "game/objects/Wind.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float STEP = 1.0f / 60;

class SnowObjectsTest : public ObjectsTest {
protected:
    template <class T> T* MakeWind() { return world().CreateObject("Wind")->AddComponent<T>(); }
    // Power received by one registered receiver, one entry a physics step.
    void Listen(game::IWind& wind) {
        heard.clear();
        wind.RegisterWindHandle([this](float p) { heard.push_back(p); });
    }
    game::RandomWind* Gusts(eng::Vec2 interval, eng::Vec2 duration, eng::Vec2 power, float speed, float lead,
                            int seed = 7) {
        auto* w = MakeWind<game::RandomWind>();
        w->windInterval = interval;
        w->windDuration = duration;
        w->windPower = power;
        w->speedToMaxPower = speed;
        w->leadTime = lead;
        w->seed = seed;
        return w;
    }
    // Powers, one a frame, over `seconds`.
    std::vector<float> Record(const game::IWind& wind, float seconds) {
        std::vector<float> out;
        for (int i = 0; i < Seconds(seconds); ++i) {
            Frames(1);
            out.push_back(wind.Power());
        }
        return out;
    }
    eng::GameObject* Crate(eng::Vec2 at) {
        eng::GameObject* o = world().CreateObject("Crate");
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>();
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return o;
    }
    eng::GameObject* Camera(eng::Vec2 at) {
        eng::GameObject* o = world().CreateObject("Main Camera");
        o->transform().SetPosition(eng::Vec3{at.x, at.y, -10});
        o->AddComponent<game::CameraController>();
        return o;
    }
    std::vector<float> heard;
};

TEST_F(SnowObjectsTest, SteadyWindHandsItsPowerToEveryReceiverOnceAStepAndPushesTheHero) {
    auto* wind = MakeWind<game::SimpleWind>();
    wind->wind = -2;
    Listen(*wind);
    Ground();
    game::PlayerController* hero = Hero({0, 0.02f});
    Frames(Seconds(1));
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(Seconds(1)));
    EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](float p) { return p == -2; }));
    EXPECT_EQ(wind->Receivers(), 2u) << "the listener and the hero, each once";
    // Standing still, the hero drifts with the wind: two units a second toward -x.
    const float x0 = Pos(hero).x;
    Frames(Seconds(1));
    EXPECT_NEAR(Pos(hero).x - x0, -2, 0.1f);

    world().Destroy(hero->gameObject());
    Frames(1);
    EXPECT_EQ(wind->Receivers(), 1u) << "the hero unregistered once, as it went";
}

TEST_F(SnowObjectsTest, WithoutAWindObjectNothingIsPushed) {
    Ground();
    game::PlayerController* hero = Hero({0, 0.02f});
    Frames(Seconds(0.5f));
    const float x0 = Pos(hero).x;
    Frames(Seconds(2));
    EXPECT_NEAR(Pos(hero).x, x0, 1e-3f);
}

TEST_F(SnowObjectsTest, AGustRisesBlowsAndDiesDownAndSkipsIntervalsThatEndDuringIt) {
    // A gust every 1.5 s at most, each 2 s long, strength 3 reached at 6 a second, pushing at once.
    auto* wind = Gusts({1.5f, 1.5f}, {2, 2}, {3, 3}, 6, 0);
    Frames(1);
    EXPECT_EQ(wind->Power(), 0) << "calm at the start, though a steady wind defaults to 1";
    std::vector<float> p = Record(*wind, 5);
    auto at = [&](float s) { return p[static_cast<std::size_t>(Seconds(s)) - 1]; };
    EXPECT_EQ(at(1.4f), 0);
    EXPECT_NEAR(std::fabs(at(1.75f)), 1.5f, 0.21f) << "halfway up a quarter second in";
    EXPECT_FLOAT_EQ(std::fabs(at(2.5f)), 3);
    // The interval that ended at 3 s fell inside the gust: the gust ends at 3.5 s and no new one begins.
    EXPECT_FLOAT_EQ(std::fabs(at(3.4f)), 3);
    EXPECT_EQ(at(4.1f), 0) << "eased back to calm half a second after the end";
    EXPECT_NE(at(4.9f), 0) << "the next gust starts at the interval's end at 4.5 s";
    for (std::size_t i = 1; i < p.size(); ++i)
        ASSERT_LE(std::fabs(p[i] - p[i - 1]), 6 * STEP + 1e-4f) << "frame " << i;
    EXPECT_EQ(SoundsNamed(game::RandomWind::SOUND_GUST), 2);
}

TEST_F(SnowObjectsTest, GustsFollowTheirSeedAndBlowBothWays) {
    auto* a = Gusts({0.5f, 1.5f}, {0.5f, 1}, {1, 3}, 8, 0, 11);
    auto* b = Gusts({0.5f, 1.5f}, {0.5f, 1}, {1, 3}, 8, 0, 11);
    b->gameObject()->SetName("Other wind");
    auto* c = Gusts({0.5f, 1.5f}, {0.5f, 1}, {1, 3}, 8, 0, 12);
    c->gameObject()->SetName("Third wind");
    std::vector<float> pa, pb, pc;
    for (int i = 0; i < Seconds(30); ++i) {
        Frames(1);
        pa.push_back(a->Power());
        pb.push_back(b->Power());
        pc.push_back(c->Power());
    }
    EXPECT_EQ(pa, pb) << "one seed, one sequence";
    EXPECT_NE(pa, pc);
    EXPECT_GT(*std::max_element(pa.begin(), pa.end()), 0.9f);
    EXPECT_LT(*std::min_element(pa.begin(), pa.end()), -0.9f) << "the coin sends gusts either way";
    EXPECT_LE(*std::max_element(pa.begin(), pa.end()), 3);
}

TEST_F(SnowObjectsTest, AGustLeansTheSnowBeforeItPushes) {
    auto* wind = Gusts({1, 1}, {3, 3}, {2, 2}, 8, 0.5f);
    Frames(Seconds(1) + 1);
    EXPECT_TRUE(wind->IsComing());
    EXPECT_EQ(SoundsNamed(game::RandomWind::SOUND_GUST), 1) << "heard as it comes";
    Frames(Seconds(0.3f));
    EXPECT_FLOAT_EQ(std::fabs(wind->LeadPower()), 2);
    EXPECT_EQ(wind->Power(), 0) << "the heroes still stand in calm air";
    Frames(Seconds(0.5f));
    EXPECT_TRUE(wind->IsActive());
    EXPECT_FLOAT_EQ(wind->Power(), wind->MaxPower());
}

TEST_F(SnowObjectsTest, AZeroIntervalIsOneStepNotARestartWithinAFrame) {
    auto* wind = Gusts({0, 0}, {0.5f, 0.5f}, {1, 1}, 100, 0);
    for (int i = 0; i < Seconds(2); ++i) {
        Frames(1);
        ASSERT_GT(wind->TimeToNextInterval(), 0) << "frame " << i;
    }
    // Back to back: a gust of half a second starts on the step after the last one ended.
    const int gusts = SoundsNamed(game::RandomWind::SOUND_GUST);
    EXPECT_GE(gusts, 3);
    EXPECT_LE(gusts, 4);
}

TEST_F(SnowObjectsTest, SnowLetsTheSpeedChangeByFiveUnitsASecondSquared) {
    Ground();
    game::PlayerController* hero = Hero({0, 0.02f});
    // A shipped patch from x = 4 to 16.
    eng::GameObject* patch = Place("Objects/SnowPatch", {10, 0});
    ASSERT_NE(patch, nullptr);
    patch->GetComponent<eng::BoxCollider2D>()->SetSize({12, 1.5f});
    auto* snow = patch->GetComponent<game::SnowPlatform>();
    Frames(10);
    // The speed the hero moves at, frame by frame, from where he is (his body's velocity is his own input
    // again by the end of a frame; the snow has its say in the physics step).
    float lastX = Pos(hero).x;
    auto speed = [&]() {
        Frames(1);
        const float v = (Pos(hero).x - lastX) * 60;
        lastX = Pos(hero).x;
        return v;
    };
    Key(SDLK_RIGHT, true);
    std::vector<float> vx;
    while (Pos(hero).x < 3.5f && vx.size() < 120)
        vx.push_back(speed());
    EXPECT_NEAR(vx.back(), 5, 0.01f) << "full speed on bare ground";
    // Running in, the hero is stopped and wades up to speed: a second to full speed.
    vx.clear();
    for (int i = 0; i < Seconds(1.5f); ++i)
        vx.push_back(speed());
    ASSERT_TRUE(snow->Tracked().has_value());
    const auto stop = std::min_element(vx.begin(), vx.end());
    EXPECT_LT(*stop, 0.5f) << "the snow takes his speed as he steps in";
    for (auto it = stop + 1; it != vx.end(); ++it)
        ASSERT_LE(std::fabs(*it - *(it - 1)), 5 * STEP + 1e-3f) << "frame " << (it - vx.begin());
    EXPECT_NEAR(vx.back(), 5, 0.01f);
    EXPECT_EQ(SoundsNamed(game::SnowPlatform::SOUND), 1);
    // Letting go, he slides on: the speed falls by five a second too, over two and a half units.
    Key(SDLK_RIGHT, false);
    const float x0 = Pos(hero).x;
    for (int i = 0; i < Seconds(0.5f); ++i)
        speed();
    EXPECT_NEAR(speed(), 2.5f, 0.15f);
    Frames(Seconds(1));
    EXPECT_NEAR(Pos(hero).x - x0, 2.5f, 0.2f);
    // Out of the snow his speed is his own again at once.
    hero->transform().SetPosition(eng::Vec2{-8, 0.02f});
    Frames(3);
    EXPECT_FALSE(snow->Tracked().has_value());
    Key(SDLK_RIGHT, true);
    lastX = Pos(hero).x;
    speed();
    EXPECT_NEAR(speed(), 5, 0.01f);
    Key(SDLK_RIGHT, false);
}

TEST_F(SnowObjectsTest, ATrampolineFlingsEverythingAlikeAndGivesBackTheAirJump) {
    eng::GameObject* t = Place("Objects/Trampoline", {0, 0});
    ASSERT_NE(t, nullptr);
    const eng::Vec2 power = t->GetComponent<game::Trampoline>()->power;
    // Dropped from two heights, two crates leave with one velocity: the fall is cancelled first.
    for (float height : {1.5f, 4.0f}) {
        SCOPED_TRACE(height);
        eng::GameObject* crate = Crate({0, height});
        auto* body = crate->GetComponent<eng::Rigidbody2D>();
        float best = -100;
        for (int i = 0; i < Seconds(1.5f) && best < 0; ++i) {
            Frames(1);
            best = std::max(best, body->Velocity().y);
        }
        EXPECT_NEAR(best, power.y / body->Mass(), 0.6f);
        EXPECT_EQ(t->GetComponent<eng::Animator>()->CurrentState(), game::Trampoline::STATE_ACTIVATE);
        world().Destroy(crate);
        Frames(1);
    }
    EXPECT_EQ(SoundsNamed("trampoline1") + SoundsNamed("trampoline2") + SoundsNamed("trampoline3"), 2);

    // A hero that spent his air jump falls in and may jump once more.
    game::PlayerController* hero = Hero({0.2f, 5});
    Frames(5);
    PressJump();
    Frames(1);
    ReleaseJump();
    Frames(1);
    EXPECT_FALSE(hero->DoubleJumpAvailable()) << "spent in the air";
    for (int i = 0; i < Seconds(2) && Body(hero).Velocity().y >= 0; ++i)
        Frames(1);
    float vy = 0;
    for (int i = 0; i < Seconds(3) && vy <= 10; ++i) {
        Frames(1);
        vy = Body(hero).Velocity().y;
    }
    EXPECT_GT(vy, 10) << "flung";
    EXPECT_TRUE(hero->DoubleJumpAvailable());
    Frames(12);
    PressJump();
    Frames(1);
    ReleaseJump();
    Frames(1);
    EXPECT_FALSE(hero->DoubleJumpAvailable()) << "the jump it gave back was taken";
}

TEST_F(SnowObjectsTest, TheScreenSnowRidesWithTheCameraAndHangsInTheWorld) {
    eng::GameObject* cam = Camera({3, 2});
    Frames(1);
    eng::GameObject* fx = Place("Effects/SnowFall", {0, 0});
    ASSERT_NE(fx, nullptr);
    auto* snow = fx->GetComponent<game::ScreenParticleFX>();
    Frames(1);
    ASSERT_EQ(snow->Particles().size(), static_cast<std::size_t>(snow->particleCount));
    EXPECT_FLOAT_EQ(fx->transform().Position().x, 3);
    EXPECT_FLOAT_EQ(fx->transform().Position().y, 2);
    EXPECT_FALSE(fx->GetComponent<eng::SpriteRenderer>()->eng::Component::Enabled())
        << "its own sprite only tints";

    auto worldOf = [&]() {
        std::vector<eng::Vec2> out;
        for (const game::Particle& p : snow->Particles())
            out.push_back(p.Object()->transform().Position().XY());
        return out;
    };
    // The camera jumps a little: the effect follows it, the flakes stay where they were in the world,
    // less one frame's fall (a flake wrapping round the field is left out).
    const std::vector<eng::Vec2> before = worldOf();
    cam->transform().SetPosition(eng::Vec3{4, 2.5f, -10});
    Frames(1);
    EXPECT_FLOAT_EQ(fx->transform().Position().x, 4);
    const std::vector<eng::Vec2> after = worldOf();
    const float k = game::ScreenParticleFX::FrameScale();
    const float fall = snow->gravity * k / game::ScreenParticleFX::PIXELS_PER_UNIT;
    int still = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (std::fabs(after[i].x - before[i].x) > 5 || std::fabs(after[i].y - before[i].y) > 5)
            continue; // wrapped
        ++still;
        EXPECT_NEAR(after[i].y - before[i].y, -fall, 1e-3f);
        EXPECT_NEAR(after[i].x - before[i].x, 0, 0.2f * k / 16 + 1e-3f);
    }
    EXPECT_GT(still, static_cast<int>(before.size()) / 2);

    // A wind of 2 carries them 2.5 design pixels a frame toward +x.
    auto* wind = MakeWind<game::SimpleWind>();
    wind->wind = 2;
    snow->RegisterWind();
    snow->RegisterWind();
    EXPECT_EQ(wind->Receivers(), 1u) << "registered twice, held once";
    Frames(2);
    const std::vector<eng::Vec2> calm = worldOf();
    Frames(1);
    const std::vector<eng::Vec2> blown = worldOf();
    for (std::size_t i = 0; i < calm.size(); ++i) {
        if (std::fabs(blown[i].x - calm[i].x) > 5 || std::fabs(blown[i].y - calm[i].y) > 5) continue;
        EXPECT_NEAR(blown[i].x - calm[i].x, 2 * 1.25f * k / 16, 0.2f * k / 16 + 1e-3f);
    }
    world().Destroy(fx);
    Frames(1);
    EXPECT_EQ(wind->Receivers(), 0u) << "and unregistered once";
}

TEST_F(SnowObjectsTest, ParticlesLeavingOneEdgeComeBackAtTheOther) {
    struct Case {
        float x, y;
        eng::Vec2 offset;
        float gravity;
        float wantX, wantY;
    };
    const Case cases[] = {
        {319, 90, {-2, 0}, 0, 1, 90},            // off the right edge
        {1, 90, {3, 0}, 0, 318, 90},             // off the left
        {100, 0.5f, {0, 0}, 1, 100, 179.5f},     // through the bottom
        {100, 179, {0, -3}, 0, 100, 2},          // the camera went down: off the top
        {100, 90, {-3 * 320.0f, 0}, 0, 100, 90}, // a jump across many fields
    };
    for (const Case& c : cases) {
        game::Particle p(nullptr, c.x, c.y, 0);
        p.Update(c.offset, c.gravity, 1);
        EXPECT_NEAR(p.X(), c.wantX, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(p.Y(), c.wantY, 1e-3f) << c.x << "," << c.y;
    }
    game::Particle broken(nullptr, 10, 10, 0);
    broken.Update({std::nanf(""), 0}, 0, 1);
    EXPECT_TRUE(std::isfinite(broken.X())) << "a broken camera position never loops forever";
}

TEST_F(SnowObjectsTest, AScreenEffectWithoutItsParticleIsSwitchedOff) {
    eng::LogCapture log;
    eng::GameObject* o = world().CreateObject("Blizzard");
    auto* fx = o->AddComponent<game::ScreenParticleFX>();
    fx->particlePref = "Effects/NoSuchFlake";
    Frames(2);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Effects/NoSuchFlake"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Blizzard"));
}

} // namespace
