// The falling platform from its template with a real hero landing on it: it shakes, falls two seconds after
// the landing, ignores every touch while it is down and is back five seconds after it fell, upright, at
// rest and ground again; a fresh touch while it shakes postpones the fall; without respawn it is gone.
#include "ObjectsFixture.h"

#include "game/objects/FallingPlatform.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace {

using game::FallingPlatform;

class FallingPlatformTest : public ObjectsTest {
protected:
    // A platform whose top is at `at`, over a deep pit with ground far below.
    FallingPlatform* Platform(eng::Vec2 at = {0, 4}) {
        Ground(-30, -20, 20);
        eng::GameObject* o = Place("Objects/FallingPlatform", at);
        return o ? o->GetComponent<FallingPlatform>() : nullptr;
    }
    // A hero dropped onto the platform; true once the platform has felt it.
    game::PlayerController* LandOn(FallingPlatform* p) {
        const eng::Vec2 top = p->transform().Position().XY();
        game::PlayerController* hero = Hero({top.x, top.y + 0.3f});
        for (int i = 0; i < Seconds(1) && !p->IsPrepareToFall(); ++i)
            Frames(1);
        return hero;
    }
    static int Layer(const eng::Component* c) { return c->gameObject()->Layer(); }
    template <class F> int FramesUntil(F done, float seconds) {
        int n = 0;
        while (!done() && n < Seconds(seconds)) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(FallingPlatformTest, ItShakesFallsTwoSecondsAfterTheLandingAndIsBackFiveSecondsLaterIgnoringTouches) {
    FallingPlatform* p = Platform();
    ASSERT_NE(p, nullptr);
    eng::GameObject* view = p->view.Get();
    ASSERT_NE(view, nullptr);
    game::PlayerController* hero = LandOn(p);
    ASSERT_TRUE(p->IsPrepareToFall()) << "the landing starts it";
    EXPECT_EQ(SoundsNamed(FallingPlatform::SOUND_CREAK), 1) << "heard as it starts to give";
    // The hero jumps off at once: it falls all the same.
    hero->transform().SetPosition(eng::Vec2{12, 4});
    Body(hero).SetGravityScale(0);
    Body(hero).SetVelocity({0, 0});
    float shaken = 0;
    for (int i = 0; i < Seconds(1.9f) - 1; ++i) {
        Frames(1);
        shaken = std::fmax(shaken, std::fabs(view->transform().LocalPosition().x));
    }
    EXPECT_FALSE(p->IsFall());
    EXPECT_GT(shaken, 0.02f) << "it shakes before it falls";
    EXPECT_NEAR(p->transform().Position().y, 4, 1e-4f) << "the ground itself stays put";
    const int toFall = FramesUntil([&] { return p->IsFall(); }, 0.3f);
    EXPECT_LE(toFall, Seconds(0.15f)) << "falls at two seconds";
    ASSERT_TRUE(p->IsFall());
    EXPECT_EQ(p->Body()->BodyType(), eng::RigidbodyType2D::Dynamic);
    EXPECT_EQ(Layer(p), eng::Layers::NameToLayer("Ignore Raycast")) << "no ground for the ground tests";
    EXPECT_FLOAT_EQ(view->transform().LocalPosition().x, 0) << "the shaking stops";
    Frames(Seconds(0.5f));
    EXPECT_LT(p->transform().Position().y, 3) << "it drops";

    // Touched while it is down: ignored, it comes back on its first schedule.
    const float left = p->TimeToSpawn();
    // Under it: it falls onto the hero.
    hero->transform().SetPosition(p->transform().Position().XY() + eng::Vec2{0, -1.2f});
    Frames(Seconds(0.5f));
    EXPECT_LT(hero->transform().Position().y, p->transform().Position().y) << "it did meet the hero";
    EXPECT_NEAR(p->TimeToSpawn(), left - 0.5f, 0.05f) << "a touch does not restart its timer";
    hero->transform().SetPosition(eng::Vec2{12, 10});
    Body(hero).SetGravityScale(0);
    Body(hero).SetVelocity({0, 0});
    const int toReturn = FramesUntil([&] { return !p->IsFall(); }, 5);
    EXPECT_NEAR(toReturn, Seconds(left - 0.5f), 2);
    ASSERT_FALSE(p->IsFall());
    EXPECT_FALSE(p->IsPrepareToFall());
    EXPECT_NEAR(p->transform().Position().x, 0, 1e-4f);
    EXPECT_NEAR(p->transform().Position().y, 4, 1e-4f);
    EXPECT_FLOAT_EQ(p->transform().Rotation(), 0) << "upright";
    EXPECT_EQ(p->Body()->BodyType(), eng::RigidbodyType2D::Static);
    EXPECT_EQ(Layer(p), eng::Layers::NameToLayer("Ground"));
    Frames(Seconds(0.5f));
    EXPECT_NEAR(p->transform().Position().y, 4, 1e-4f) << "at rest: it stays";
    EXPECT_FALSE(p->IsPrepareToFall()) << "nothing left over from the touches while it was down";
}

TEST_F(FallingPlatformTest, ATouchWhileItShakesPostponesTheFall) {
    FallingPlatform* p = Platform();
    ASSERT_NE(p, nullptr);
    game::PlayerController* hero = LandOn(p);
    ASSERT_TRUE(p->IsPrepareToFall());
    Frames(Seconds(1.5f));
    StepOutAndBack(hero, hero->transform().Position().XY() + eng::Vec2{0, 0.3f});
    for (int i = 0; i < Seconds(0.5f) && p->TimeToFall() < 1.8f; ++i)
        Frames(1);
    EXPECT_GT(p->TimeToFall(), 1.8f) << "a fresh two seconds";
    Frames(Seconds(1.5f));
    EXPECT_FALSE(p->IsFall()) << "past the first two seconds, still up";
    const int toFall = FramesUntil([&] { return p->IsFall(); }, 1);
    EXPECT_LT(toFall, Seconds(0.6f));
    EXPECT_TRUE(p->IsFall());
}

TEST_F(FallingPlatformTest, WithoutRespawnItIsGoneFiveSecondsAfterItFell) {
    FallingPlatform* p = Platform();
    ASSERT_NE(p, nullptr);
    p->respawn = false;
    game::PlayerController* hero = LandOn(p);
    hero->transform().SetPosition(eng::Vec2{12, 4});
    Body(hero).SetGravityScale(0);
    Body(hero).SetVelocity({0, 0});
    ASSERT_LT(FramesUntil([&] { return p->IsFall(); }, 2.5f), Seconds(2.5f));
    Frames(Seconds(4.9f));
    EXPECT_EQ(CountNamed("FallingPlatform"), 1);
    Frames(Seconds(0.2f));
    EXPECT_EQ(CountNamed("FallingPlatform"), 0);
}

} // namespace
