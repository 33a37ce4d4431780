// The character controller in a real scene, with a real body and real keys: the jumps (one in the air, the
// buffered one on landing, the grace period's ground jump), hits with knock-back and blinking, death, the
// listener gate, wind, the saved upgrades and the display.
#include "ActorsFixture.h"
#include "TestDoubles.h"

#include "game/actors/KillZone.h"
#include "game/core/Data.h"
#include "game/core/Game.h"
#include "game/level/LevelController.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace {

using game::InputController;
using game::PlayerController;

// Compared exactly with the body's velocity, so it must be read right after the frame that starts
// the jump, before gravity slows the rise.
constexpr float JUMP = 13; // the jump's upward speed

class PlayerControllerTest : public ActorsTest {
protected:
    // A press seen in one frame, released the next.
    void TapJump() {
        PressJump();
        Frames(1);
        ReleaseJump();
        Frames(1);
    }
    // Presses jump and tells whether that frame started a jump.
    bool PressJumpAndSee(PlayerController* hero) {
        // The key stays down afterwards. The caller has to release it, or the press goes on being
        // held and can fire on landing.
        PressJump();
        Frames(1);
        return Body(hero).Velocity().y == JUMP;
    }
    // Frames until the hero stands on the ground again (within `limit`); whether it did.
    bool Land(PlayerController* hero, int limit = Seconds(3)) {
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            // Both tests are needed: height alone would accept a hero still falling through the
            // last 0.05 units, and speed alone one at the top of a jump.
            if (Pos(hero).y < 0.05f && Body(hero).Velocity().y > -0.01f && Body(hero).Velocity().y < 0.01f)
                return true;
        }
        return false;
    }
};

// Both passes make the same ground jump, air jump and refused third press. They differ only in
// whether that third press is still held when the hero lands, which decides whether a jump follows
// on its own.
TEST_F(PlayerControllerTest, TwoJumpsThenNoneAndAHeldPressFiresOnLanding) {
    for (bool heldToLanding : {true, false}) {
        SCOPED_TRACE(heldToLanding ? "third press held to the landing" : "third press released in the air");
        PlayerController* hero = Standing();
        EXPECT_TRUE(PressJumpAndSee(hero)) << "ground jump";
        ReleaseJump();
        Frames(20); // past the grace period, still rising
        EXPECT_TRUE(PressJumpAndSee(hero)) << "air jump";
        ReleaseJump();
        Frames(20);
        EXPECT_FALSE(PressJumpAndSee(hero)) << "no third jump in the air";
        if (!heldToLanding) {
            // Letting go in the air drops the waiting press; without this the landing would start
            // a jump.
            ReleaseJump();
        }
        float highest = 0;
        bool jumpedOnLanding = false;
        // With the key held the loop ends on the frame of the landing jump. With it released no
        // jump comes, so the loop runs its full three seconds and leaves the hero on the ground
        // for the next press.
        for (int i = 0; i < Seconds(3) && !jumpedOnLanding; ++i) {
            Frames(1);
            highest = std::max(highest, Pos(hero).y);
            jumpedOnLanding = Body(hero).Velocity().y == JUMP;
        }
        EXPECT_EQ(jumpedOnLanding, heldToLanding);
        if (jumpedOnLanding) {
            EXPECT_LT(Pos(hero).y, 0.1f) << "it fired on the ground";
        }
        EXPECT_GT(highest, 4.0f) << "the double jump rose well above a single one";
        ReleaseJump();
        Frames(1);
        // In the held pass the landing jump was already the ground jump, so only the released pass
        // needs one here. After this both passes are in the air with one ground jump spent.
        if (!heldToLanding) {
            EXPECT_TRUE(PressJumpAndSee(hero)) << "a ground jump again";
            ReleaseJump();
        }
        // Twenty frames take the hero past the grace period; a sooner press would count as another
        // ground jump and prove nothing about the air jump.
        Frames(20);
        EXPECT_TRUE(PressJumpAndSee(hero)) << "and the air jump is back after landing";
        ReleaseJump();
        world().Destroy(hero->gameObject());
        Frames(1);
    }
}

// Three presses succeed here: the ground jump, a second ground jump within the grace period and
// the air jump. The fourth fails. If the second press had used up the air jump, the third would
// already be refused.
TEST_F(PlayerControllerTest, ASecondPressWithinTheGracePeriodIsAGroundJump) {
    PlayerController* hero = Standing();
    EXPECT_TRUE(PressJumpAndSee(hero));
    ReleaseJump();
    Frames(4); // off the ground, but still counted as on it
    // Makes sure the hero has really left the ground, so that the next press tests the grace
    // period and not a plain jump from standing.
    ASSERT_GT(Pos(hero).y, 0.3f);
    EXPECT_TRUE(PressJumpAndSee(hero)) << "a ground jump";
    ReleaseJump();
    Frames(20);
    EXPECT_TRUE(PressJumpAndSee(hero)) << "so the air jump is still there";
    ReleaseJump();
    Frames(20);
    EXPECT_FALSE(PressJumpAndSee(hero));
}

TEST_F(PlayerControllerTest, NoJumpsOnceTheLevelHasEnded) {
    auto* level = world().CreateObject("Level")->AddComponent<game::LevelController>();
    PlayerController* hero = Standing();
    // The flag changed below must belong to the level that Instance() hands out, or setting it
    // would test nothing.
    ASSERT_EQ(game::LevelController::Instance(), level);
    level->isAlreadyComplete = true;
    EXPECT_FALSE(PressJumpAndSee(hero));
    // The refused press is released and five frames pass before the flag is cleared, so the later
    // jump comes from its own press and not from one still held.
    ReleaseJump();
    Frames(5);
    level->isAlreadyComplete = false;
    EXPECT_TRUE(PressJumpAndSee(hero));
}

// The right key stays down throughout. On the jump's frame the whole velocity is replaced by {0,
// 13}, and one frame later the run speed of 5 is back.
TEST_F(PlayerControllerTest, AJumpWhileRunningDropsTheRunSpeedForOneFrame) {
    PlayerController* hero = Standing();
    Key(SDLK_RIGHT, true);
    Frames(10);
    EXPECT_FLOAT_EQ(Body(hero).Velocity().x, 5);
    PressJump();
    Frames(1);
    EXPECT_EQ(Body(hero).Velocity(), (eng::Vec2{0, JUMP}));
    Frames(1);
    EXPECT_FLOAT_EQ(Body(hero).Velocity().x, 5);
}

// The attacker's position is given relative to the hero. The push is 20 units a second away from
// it and 5 upwards; with no horizontal difference the hero goes left, as if the attacker stood to
// the right.
TEST_F(PlayerControllerTest, AHitKnocksTheHeroAwayFromTheAttacker) {
    struct Case {
        const char* name;
        float attackerDx;
        float direction;
    };
    const Case cases[] = {
        {"attacker to the left", -1, 1}, {"attacker to the right", 1, -1}, {"level with it", 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController* hero = Standing();
        const eng::Vec2 start = Pos(hero);
        const int bloodBefore = CountNamed("BloodFX");
        EXPECT_TRUE(hero->OnDamage(5, {start.x + c.attackerDx, start.y}, nullptr));
        // No frame has run since the hit, so this is the velocity that OnDamage sets itself,
        // before any physics step changes it.
        EXPECT_EQ(Body(hero).Velocity(), (eng::Vec2{20 * c.direction, 5}));
        EXPECT_EQ(CountNamed("BloodFX"), bloodBefore + 1);
        Frames(1);
        // 20 units a second plus the one-step force of 1000: more than the velocity alone moves it.
        EXPECT_GT((Pos(hero).x - start.x) * c.direction, 20.5f / 60);

        // While invulnerable: refused, no blood, no knock-back.
        Frames(10);
        // Read just before the refused hit and compared with no frame in between, so that any
        // difference could only come from that hit.
        const eng::Vec2 velocity = Body(hero).Velocity();
        EXPECT_FALSE(hero->OnDamage(5, {start.x + c.attackerDx, start.y}, nullptr));
        EXPECT_EQ(Body(hero).Velocity(), velocity);
        EXPECT_EQ(CountNamed("BloodFX"), bloodBefore + 1);
        EXPECT_EQ(hero->Player()->HP(), 15);
        // Everything but the object named "Game" goes, so that no hero or blood of this case is
        // found or counted in the next; the frame after it lets the destruction take effect.
        for (eng::GameObject* o : world().Objects()) {
            if (o->Name() != "Game") world().Destroy(o);
        }
        Frames(1);
    }
}

TEST_F(PlayerControllerTest, OnlyHitsBlinkRedAndTheBlinkingEndsWhite) {
    PlayerController* hero = Standing();
    auto* sprite = hero->gameObject()->GetComponent<eng::SpriteRenderer>();
    hero->OnDamage(1, {-5, 0}, nullptr);
    bool red = false;
    int whiteAfterRed = 0;
    for (int i = 0; i < Seconds(1); ++i) {
        Frames(1);
        if (sprite->GetColor() == eng::Color(1, 0, 0, 1)) red = true;
        // The sprite is white before the hit too, so white counts only once red has been seen.
        if (red && sprite->GetColor() == eng::Color::White()) ++whiteAfterRed;
    }
    EXPECT_TRUE(red);
    EXPECT_GE(whiteAfterRed, 4) << "a full blink is 0.2 s: white again several times in a second";
    // Together with the second above this makes 1.6 s, just past the 1.5 s of invulnerability, so
    // the blinking must be over.
    Frames(Seconds(0.6f));
    EXPECT_EQ(sprite->GetColor(), eng::Color::White());
    const eng::Color settled = sprite->GetColor();
    // A running blink also reads white part of the time; looking again ten frames later tells a
    // settled colour from a passing one.
    Frames(10);
    EXPECT_EQ(sprite->GetColor(), settled);

    // An invulnerability not started by a hit (Drubek asleep) does not blink.
    hero->Player()->SetIvulnerability(true, 0);
    // With a time of 0 the invulnerability has no end of its own, so it still holds when the
    // colour is read.
    Frames(Seconds(0.5f));
    EXPECT_EQ(sprite->GetColor(), eng::Color::White());
}

TEST_F(PlayerControllerTest, AFatalHitBleedsButKnocksNothingAndTheDeadRestOnTheGround) {
    PlayerController* hero = Standing();
    const int bloodBefore = CountNamed("BloodFX");
    // 20 is all the hero has. The hit still counts as taken, so OnDamage returns true even though
    // it kills.
    EXPECT_TRUE(hero->OnDamage(20, {-1, 0}, nullptr));
    EXPECT_EQ(Body(hero).Velocity(), (eng::Vec2{0, 0})) << "no knock-back";
    EXPECT_EQ(CountNamed("BloodFX"), bloodBefore + 1);
    EXPECT_FALSE(hero->IsActive());
    EXPECT_EQ(hero->gameObject()->Layer(), eng::Layers::NameToLayer("Dead"));
    Key(SDLK_RIGHT, true);
    PressJump();
    // Both keys are already down and the hero already dead here, so any change of x in the next
    // second would be a reaction to input.
    const float x = Pos(hero).x;
    Frames(Seconds(1));
    EXPECT_EQ(Pos(hero).x, x) << "no longer reacts to input";
    // Being on the "Dead" layer must not let the body drop through the ground, which the height
    // shows.
    EXPECT_LT(std::fabs(Pos(hero).y), 0.05f) << "still rests on the ground";
    EXPECT_EQ(hero->gameObject()->GetComponent<eng::Animator>()->CurrentState(), "Death");
    const eng::Color colour = hero->gameObject()->GetComponent<eng::SpriteRenderer>()->GetColor();
    EXPECT_EQ(colour, eng::Color::White()) << "no blinking";

    // On the "Dead" layer nothing but the ground touches it: a kill zone no longer notices it.
    Frames(Seconds(0.5f)); // the death's own blood has cleared away
    // Kill() leaves blood, so a new BloodFX would betray a kill. The count has to be 0 first, or
    // old blood could be taken for new.
    ASSERT_EQ(CountNamed("BloodFX"), 0);
    // Placed right on the body, so the two surely overlap and only the layer can keep them apart.
    Area<game::KillZone>(Pos(hero), {2, 2});
    Frames(5);
    EXPECT_EQ(CountNamed("BloodFX"), 0);
}

TEST_F(PlayerControllerTest, KillBleedsAtTheFeetAndDiesOnce) {
    PlayerController* hero = Standing();
    int deaths = 0;
    hero->Player()->OnDie.Add([&] { ++deaths; });
    hero->Kill();
    EXPECT_FALSE(hero->Player()->IsAlive());
    EXPECT_EQ(deaths, 1);
    // Looked up before any frame runs, since the effect clears itself away after a while.
    eng::GameObject* blood = world().Find("BloodFX");
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->transform().Position().XY(), Pos(hero));
}

// For each listener the hero begins three units up, with a hit's countdown running and both right
// and jump held down. A single wait then shows what stops, walking and jumping, and what goes on:
// falling, the ground test and the invulnerability's countdown.
TEST_F(PlayerControllerTest, WhileTheListenerIsNotThePlayerTheHeroStandsStillButTimeGoesOn) {
    for (const char* listener :
         {InputController::LISTENER_DIALOG, InputController::LISTENER_NULL, InputController::LISTENER_MENU}) {
        SCOPED_TRACE(listener);
        Ground();
        PlayerController* hero = Hero({0, 3});
        Frames(1);
        // Starts the 1.5 s of invulnerability before the listener changes. Its sideways push must
        // be gone by the end too, as the horizontal velocity is then expected to be 0.
        hero->OnDamage(1, {-5, 3}, nullptr);
        InputController::State().listener = listener;
        Key(SDLK_RIGHT, true);
        PressJump();
        // Longer than the 1.5 s countdown, so the second hit below is accepted only if the time
        // went on running.
        Frames(Seconds(1.6f));
        EXPECT_EQ(Body(hero).Velocity().x, 0);
        EXPECT_LT(Pos(hero).y, 0.05f) << "gravity goes on";
        EXPECT_TRUE(hero->Grounded()) << "so does the ground test";
        EXPECT_LT(Pos(hero).y, 0.05f) << "and no jump";
        EXPECT_TRUE(hero->OnDamage(1, {-5, 0}, nullptr)) << "and the invulnerability ran out";
        Key(SDLK_RIGHT, false);
        ReleaseJump();
        // The listener is shared state that outlives the hero; left as it is, it would also hold
        // back the hero of the next pass.
        InputController::State().listener = InputController::LISTENER_PLAYER;
        for (eng::GameObject* o : world().Objects()) {
            if (o->Name() != "Game") world().Destroy(o);
        }
        Frames(1);
    }
}

TEST_F(PlayerControllerTest, TheLevelsWindPushesTheHeroUntilItIsDestroyed) {
    auto* wind = world().CreateObject("Wind")->AddComponent<WindSource>();
    PlayerController* hero = Standing();
    EXPECT_EQ(wind->handlers.Count(), 1u);
    const float x = Pos(hero).x;
    // One second at 60 frames. No key is down, so the whole shift of about 2 units comes from the
    // wind.
    Frames(60);
    EXPECT_NEAR(Pos(hero).x - x, 2.0f, 0.1f) << "two units a second of wind";
    world().Destroy(hero->gameObject());
    Frames(1);
    // The hero must take his handler off when he goes, or the wind would go on calling one whose
    // owner no longer exists.
    EXPECT_EQ(wind->handlers.Count(), 0u);
}

TEST_F(PlayerControllerTest, JumpsAndStepsLeaveDustAndSound) {
    EnableSound();
    PlayerController* hero = Standing();
    // The count is taken after the hero stands, so dust left earlier is not mistaken for this
    // jump's.
    const int dustBefore = CountNamed("JumpEffect");
    PressJump();
    Frames(1);
    ReleaseJump();
    EXPECT_EQ(CountNamed("JumpEffect"), dustBefore + 1);
    std::vector<SoundPlayed> sounds = SoundsPlayed();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].name.find("jump3"), std::string::npos) << sounds[0].name;
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.25f);
    EXPECT_GE(sounds[0].pitch, 0.75f);
    EXPECT_LE(sounds[0].pitch, 1.25f);
    // Steps sound only on the ground, so the run must not start in the air.
    ASSERT_TRUE(Land(hero));

    // Running: a footstep at most every 0.2 s, only on the ground.
    Key(SDLK_RIGHT, true);
    Frames(Seconds(1));
    Key(SDLK_RIGHT, false);
    Frames(1);
    sounds = SoundsPlayed();
    std::vector<long long> steps;
    for (const SoundPlayed& s : sounds) {
        // The list still holds the jump's sound from before, so the footsteps are picked out by
        // name.
        if (s.name.find("footstep1") == std::string::npos) continue;
        steps.push_back(s.frame);
        EXPECT_GE(s.volume, 0.1f);
        EXPECT_LE(s.volume, 0.2f);
        EXPECT_GE(s.pitch, 0.5f);
        EXPECT_LE(s.pitch, 1.5f);
    }
    // One second holds at most 1 / 0.2 = 5 steps, or 4 when the first does not fall right at the
    // start. At 60 frames a second the gap is 0.2 * 60 = 12 frames.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_LE(steps.size(), 5u);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i] - steps[i - 1], 12) << "0.2 s apart";
    EXPECT_GE(CountNamed("StepEffect"), 1);
}

TEST_F(PlayerControllerTest, ALongFallIsCappedAndAJumpIsNot) {
    // The ground lies 60 units down, far enough for the fall to reach its top speed before the
    // landing.
    Ground(-60);
    PlayerController* hero = Hero({0, 0});
    float fastest = 0;
    for (int i = 0; i < Seconds(2); ++i) {
        Frames(1);
        // Falling is negative, so the fastest moment is the smallest value, and it is compared
        // with the negated limit.
        fastest = std::min(fastest, Body(hero).Velocity().y);
    }
    EXPECT_FLOAT_EQ(fastest, -game::Data::maxFallSpeed) << "gravity 3 alone would pass 50 units a second";
    for (int i = 0; i < Seconds(3) && !hero->Grounded(); ++i)
        Frames(1);
    ASSERT_TRUE(hero->Grounded());
    Frames(10);
    EXPECT_TRUE(PressJumpAndSee(hero)) << "the jump's full upward speed";
}

TEST_F(PlayerControllerTest, ALevelWithoutWindIsNoError) {
    // Set up before the hero, so that an error logged while he is being created is caught as well.
    eng::LogCapture log;
    PlayerController* hero = Standing();
    Frames(30);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    EXPECT_LT(std::fabs(Pos(hero).x), 0.01f);
}

TEST_F(PlayerControllerTest, SavedUpgradesRaiseTheHitPoints) {
    game::Game* g = world().CreateObject("Game flow")->AddComponent<game::Game>();
    // Lets the game flow start, so that Instance() returns it before a hero is created.
    Frames(1);
    ASSERT_EQ(game::Game::Instance(), g);
    // Without a record the descriptor's hit points stand.
    PlayerController* plain = Hero({-3, 0});
    EXPECT_EQ(plain->Player()->MaxHP(), 20);
    // The order matters: the new game creates the records, and the level is set before the second
    // hero exists, so he already starts with it. Level 2 adds 2 * 10 = 20 to the descriptor's hit
    // points.
    g->PlayerData().NewGame(0);
    game::CharacterData* marvik = g->PlayerData().SaveData()->GetCharacter("Marvik");
    ASSERT_NE(marvik, nullptr);
    marvik->hpLevel = 2;
    PlayerController* upgraded = Hero({3, 0});
    const int base = upgraded->playerSO->hp;
    EXPECT_EQ(upgraded->Player()->MaxHP(), base + 2 * 10);
    EXPECT_EQ(upgraded->Player()->HP(), base + 2 * 10);
}

TEST_F(PlayerControllerTest, TheDisplayShowsTheHitPointsFromTheStart) {
    PlayerController* hero = Standing();
    auto* display = world().CreateObject("UIPlayer")->AddComponent<PlayerDisplaySpy>();
    // Setting the display reports at once, 20 / 20 = 1. The hit then gives 15 / 20 = 0.75 and the
    // heal 17 / 20 = 0.85.
    hero->SetUIPlayer(display);
    hero->OnDamage(5, {-1, 0}, nullptr);
    hero->OnHeal(2);
    EXPECT_EQ(display->hp, (std::vector<float>{1.0f, 0.75f, 0.85f}));
    EXPECT_EQ(hero->UIPlayer(), display);
}

TEST_F(PlayerControllerTest, ASpawnPointFacingLeftMirrorsTheHeroOnce) {
    Ground();
    PlayerController* hero = Hero({0, 0.02f}, "Characters/Gorvan", 20, true);
    // Several frames, because a flip repeated in each one would turn him back to the right.
    Frames(5);
    EXPECT_FALSE(hero->FacingRight());
    EXPECT_EQ(hero->transform().LocalScale().x, -1);
    Key(SDLK_LEFT, true);
    Frames(5);
    EXPECT_FALSE(hero->FacingRight()) << "already facing left: no flip";
    EXPECT_LT(Body(hero).Velocity().x, 0);
}

} // namespace
