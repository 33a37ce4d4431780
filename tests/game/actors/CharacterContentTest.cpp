// The heroes' templates and the effects as shipped: each builds without a word in the log, carries the body,
// collider, layer, tag and ground check the levels are built around, draws its own art, and plays the appear
// and fade-out handshake while the game is paused; the effects clear themselves away.
#include "ActorsFixture.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace {

using game::PlayerController;

// Each name serves twice: appended to "Characters/" it gives the template path, and it must equal
// the name in the hero's own `playerSO`.
const char* const HEROES[] = {"Marvik", "Gorvan", "Drubek"};

class CharacterContentTest : public ActorsTest {};

TEST_F(CharacterContentTest, EachHeroTemplateIsBuiltTheWayTheLevelsExpect) {
    for (const char* name : HEROES) {
        SCOPED_TRACE(name);
        // Opened before the template is built, so that warnings from building count too, along
        // with those of the 30 frames that follow.
        eng::LogCapture log;
        PlayerController* hero = Hero({0, 0}, std::string("Characters/") + name);
        ASSERT_NE(hero, nullptr);
        eng::GameObject* o = hero->gameObject();
        EXPECT_EQ(o->Tag(), "Player");
        EXPECT_EQ(o->Layer(), eng::Layers::NameToLayer("Player"));
        ASSERT_NE(hero->playerSO, nullptr);
        EXPECT_EQ(hero->playerSO->name, name);

        auto* rb = o->GetComponent<eng::Rigidbody2D>();
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->GravityScale(), 3);
        EXPECT_TRUE(rb->FreezeRotation());
        EXPECT_EQ(rb->Mass(), 1);
        auto* box = o->GetComponent<eng::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Size(), (eng::Vec2{0.5f, 1.25f}));
        EXPECT_EQ(box->Offset(), (eng::Vec2{0, 0.625f})) << "the origin at the feet";
        EXPECT_EQ(box->Friction(), 0);
        EXPECT_FALSE(box->IsTrigger());

        eng::Transform* check = o->transform().Find("GroundCheck");
        ASSERT_NE(check, nullptr);
        EXPECT_LT(check->LocalPosition().y, 0);
        EXPECT_GT(check->LocalPosition().y, -0.25f);

        auto* animator = o->GetComponent<eng::Animator>();
        ASSERT_NE(animator, nullptr);
        // The paused-game test below relies on this: with the time scale at 0, an animator on
        // scaled time would never reach the end of Appear or Fadeout.
        EXPECT_EQ(animator->UpdateMode(), eng::AnimatorUpdateMode::Unscaled);
        for (const char* state : {"Appear", "Fadeout", "Death"})
            EXPECT_TRUE(animator->HasState(state)) << state;

        // Half a second for the animator to put a sprite on the renderer. No ground is laid here,
        // so the hero may fall meanwhile; nothing checked afterwards depends on its position.
        Frames(30);
        auto* sprite = o->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        eng::SpriteRef art = sprite->CurrentSprite();
        ASSERT_TRUE(art);
        EXPECT_FALSE(art.sprite->placeholder) << sprite->SpriteName();
        // About 1.3 units tall, standing on its feet.
        EXPECT_NEAR(art.sprite->SizeInUnits().y, 1.3f, 0.07f);
        EXPECT_EQ(art.sprite->pivot.y, 0);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
        world().Destroy(o);
        Frames(1);
    }
}

TEST_F(CharacterContentTest, AppearAndFadeOutEndWithTheirEventsWhileTheGameIsPaused) {
    for (const char* name : HEROES) {
        SCOPED_TRACE(name);
        Ground();
        PlayerController* hero = Hero({0, 0.02f}, std::string("Characters/") + name);
        int appeared = 0;
        int fadedOut = 0;
        hero->OnAppearEvent.Add([&] { ++appeared; });
        const eng::DelegateId id = hero->AddOnFadeOutEvent([&] { ++fadedOut; });
        // Paused before the request, so both events have to arrive on unscaled time. Frames still
        // run: Seconds(1) is 60 of them, while game time stands still.
        eng::Time::SetTimeScale(services(), 0);
        hero->Appear();
        Frames(Seconds(1));
        EXPECT_EQ(appeared, 1);
        auto* sprite = hero->gameObject()->GetComponent<eng::SpriteRenderer>();
        EXPECT_EQ(sprite->GetColor(), eng::Color::White()) << "fully there";
        hero->FadeOut();
        Frames(Seconds(1));
        EXPECT_EQ(fadedOut, 1);
        EXPECT_EQ(sprite->GetColor().a, 0) << "gone when the fade-out holds";
        hero->RemoveOnFadeOutEvent(id);
        // A second full fade-out after the removal: the count staying at 1 shows that the id
        // returned by `AddOnFadeOutEvent` took away the right callback.
        hero->FadeOut();
        Frames(Seconds(1));
        EXPECT_EQ(fadedOut, 1) << "a removed callback is not called";
        eng::Time::SetTimeScale(services(), 1);
        // "Game" carries the input step that SetUp adds only once, so it has to survive for the
        // next hero. The ground goes with the rest, because each pass lays its own.
        for (eng::GameObject* o : world().Objects()) {
            if (o->Name() != "Game") world().Destroy(o);
        }
        Frames(1);
    }
}

TEST_F(CharacterContentTest, TheAnimationFollowsRunningAndJumping) {
    Ground();
    PlayerController* hero = Hero({0, 0.02f}, "Characters/Gorvan");
    auto* animator = hero->gameObject()->GetComponent<eng::Animator>();
    Frames(5);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    Key(SDLK_RIGHT, true);
    Frames(5);
    EXPECT_EQ(animator->CurrentState(), "Run");
    // The release and the press are both queued for the same next frame. The jump key is never
    // released, so this is a jump with the key held down.
    Key(SDLK_RIGHT, false);
    PressJump();
    // Counted from the press: 15 frames in, the hero is still rising; at 45 frames, 0.75 s, it is
    // on the way down; two seconds later it has landed and stands idle.
    Frames(15);
    EXPECT_EQ(animator->CurrentState(), "Jump");
    Frames(30);
    EXPECT_EQ(animator->CurrentState(), "Fall");
    Frames(Seconds(2));
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(CharacterContentTest, WithoutAnAnimationTheHandshakeStillEnds) {
    eng::LogCapture log;
    Ground();
    PlayerController* hero = Hero({0, 0.02f});
    world().Destroy(hero->gameObject()->GetComponent<eng::Animator>());
    // Lets the removal of the animator take effect before anything is requested of the hero.
    Frames(1);
    int appeared = 0;
    int fadedOut = 0;
    hero->OnAppearEvent.Add([&] { ++appeared; });
    hero->AddOnFadeOutEvent([&] { ++fadedOut; });
    // Both requests fall between two frames. With no animation to end them, each callback must
    // still come exactly once, on the next frame and not during the call, so a caller is never
    // re-entered from its own request.
    hero->Appear();
    hero->FadeOut();
    EXPECT_EQ(appeared + fadedOut, 0) << "not from inside the request";
    Frames(1);
    EXPECT_EQ(appeared, 1);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "has no animation state \"Fadeout\""));
}

TEST_F(CharacterContentTest, EffectsAreShortAndRemoveThemselves) {
    for (const char* effect :
         {"Effects/BloodFX", "Effects/JumpEffect", "Effects/StepEffect", "Effects/PickUpEffect"}) {
        SCOPED_TRACE(effect);
        eng::LogCapture log;
        eng::GameObject* o = eng::Instantiate(services(), effect, eng::Vec3{0, 0, 0});
        ASSERT_NE(o, nullptr);
        // The effect destroys itself, which leaves `o` dangling. The handle turns false once the
        // object is gone, so it is what the later check reads; `o` is used only while the effect
        // is still young.
        eng::Handle<eng::GameObject> handle(o);
        Frames(2);
        EXPECT_GT(o->GetComponent<eng::ParticleSystem>()->ParticleCount(), 0);
        // Seconds(1.1f) is 66 frames; with the 2 before, the effect has 68 frames, about 1.13 s,
        // to be gone.
        Frames(Seconds(1.1f));
        EXPECT_FALSE(handle) << "removed within a second";
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    }
    EXPECT_NE(game::ResDB::Get(game::ResDB::BLOOD), nullptr);
    EXPECT_NE(game::ResDB::Get(game::ResDB::PICKUPFX), nullptr);
}

} // namespace
