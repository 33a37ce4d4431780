// Guns and bullets in a real scene: the reload in game time, the layer a bullet passes through, the flight,
// the turn to its direction, the swept move that stops it at a thin wall at any speed, and the hit's sound.
#include "ActorsFixture.h"
#include "TestDoubles.h"

#include "game/actors/BaseBullet.h"
#include "game/actors/Bullet.h"
#include "game/actors/PlayerShootController.h"
#include "game/actors/ShootController.h"
#include "game/core/Game.h"
#include "game/core/LevelSO.h"
#include "game/core/ThemeSO.h"
#include "game/input/InputController.h"
#include "game/level/LevelController.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace {

using game::BaseBullet;
using game::ShootController;

class ShootingTest : public ActorsTest {
protected:
    // The sound has to be on, because tests here count hits by the sounds they make.
    void SetUp() override {
        ActorsTest::SetUp();
        EnableSound();
    }
    // A reload of 0 lets a test fire again on the next frame; otherwise one second has to pass
    // between shots.
    ShootController* Gun(eng::Vec2 at, const std::string& layer, float reload = 1) {
        eng::GameObject* o = world().CreateObject("Gun");
        o->SetLayer(eng::Layers::NameToLayer(layer));
        o->transform().SetPosition(at);
        auto* gun = o->AddComponent<ShootController>();
        gun->reloadTime = reload;
        return gun;
    }
    TargetSpy* Target(eng::Vec2 at, const std::string& layer, const std::string& name = "Target") {
        eng::GameObject* o = world().CreateObject(name);
        o->SetLayer(eng::Layers::NameToLayer(layer));
        o->transform().SetPosition(at);
        // Without gravity the target stays in the line of fire however long the bullet takes to
        // arrive.
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1});
        return o->AddComponent<TargetSpy>();
    }
    std::vector<BaseBullet*> Bullets() {
        std::vector<BaseBullet*> out;
        // A bullet already marked for destruction can still be found by the search; leaving it out
        // makes a bullet that has hit count as gone at once.
        for (BaseBullet* b : world().FindObjectsOfType<BaseBullet>())
            if (!b->gameObject()->IsMarkedForDestroy()) out.push_back(b);
        return out;
    }
    // Counts from the start of the test and matches the text anywhere in the name, so a caller
    // interested in one shot compares the counts before and after it.
    int SoundsNamed(const std::string& prefix) const {
        int n = 0;
        for (const auto& s : SoundsPlayed())
            if (s.name.find(prefix) != std::string::npos) ++n;
        return n;
    }
};

// Fires at every frame it can; counts the shots.
struct TriggerHappy : eng::Component {
    eng::Handle<ShootController> gun;
    int shots = 0;
    void Update() override {
        // The handle is tested first, as the gun may be gone. Shoot() returns null while the
        // reload runs, so only real shots are counted.
        if (gun && gun->Shoot({1, 0})) ++shots;
    }
};

// Two shots come in the first second. The paused two seconds would allow four more if the reload
// ran in real time, but the count stays at 2 and reaches 4 only after another second of game time.
TEST_F(ShootingTest, AReloadOfHalfASecondFiresTwiceASecondAndNotAtAllWhilePaused) {
    ShootController* gun = Gun({0, 50}, "Enemy", 0.5f);
    auto* finger = world().CreateObject("Finger")->AddComponent<TriggerHappy>();
    finger->gun = gun;
    Frames(Seconds(1));
    EXPECT_EQ(finger->shots, 2);
    eng::Time::SetTimeScale(services(), 0);
    Frames(Seconds(2));
    EXPECT_EQ(finger->shots, 2) << "no reload in a paused game";
    eng::Time::SetTimeScale(services(), 1);
    Frames(Seconds(1));
    EXPECT_EQ(finger->shots, 4);
}

TEST_F(ShootingTest, ABulletPassesItsShootersLayerAndHitsTheOtherSide) {
    struct Case {
        const char* shooter;
        const char* near; // stands first in the line of fire
        const char* far;
        bool nearHit, farHit;
    };
    const Case cases[] = {
        {"Enemy", "Enemy", "Player", false, true},
        {"Player", "Player", "Enemy", false, true},
        {"Enemy", "Player", "Player", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shooter) + " shoots past " + c.near + " at " + c.far);
        Gun({0, 20}, c.shooter)->Shoot({1, 0});
        Frames(1);
        ShootController* gun = world().FindObjectOfType<ShootController>();
        TargetSpy* nearTarget = Target({3, 20}, c.near);
        TargetSpy* farTarget = Target({6, 20}, c.far);
        // Sounds add up over all the cases, so only the difference belongs to this shot.
        const int before = SoundsNamed("bullet-flesh");
        gun->Shoot({1, 0});
        Frames(Seconds(1));
        EXPECT_EQ(!nearTarget->damages.empty(), c.nearHit);
        EXPECT_EQ(!farTarget->damages.empty(), c.farHit);
        // One flesh sound for one shot: passing its own side makes none, and the bullet does not
        // go on to a second target after a hit. In the last case both targets could be hit, yet
        // only the near one is.
        EXPECT_EQ(SoundsNamed("bullet-flesh") - before, 1);
        for (eng::GameObject* o : world().Objects())
            if (o->Name() == "Target" || o->Name() == "Gun") world().Destroy(o);
        // Five seconds are a bullet's whole flight, so none is left to disturb the next case.
        Frames(Seconds(5));
        EXPECT_TRUE(Bullets().empty());
    }
}

TEST_F(ShootingTest, ABulletFlies50UnitsInItsFiveSecondsThenGoes) {
    Gun({0, 30}, "Enemy")->Shoot({1, 0});
    Frames(1);
    ShootController* gun = world().FindObjectOfType<ShootController>();
    ASSERT_TRUE(gun->Shoot({1, 0}) != nullptr || !Bullets().empty());
    // Stops two frames before the end, while the bullet still exists. 50 units in five seconds is
    // 10 a second, so about 2 * 10 / 60 = 0.33 units are still to go, which the tolerance of 0.4
    // allows for.
    Frames(Seconds(5) - 2);
    std::vector<BaseBullet*> flying = Bullets();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_NEAR(flying[0]->transform().Position().x, 50, 0.4f);
    Frames(2);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(ShootingTest, SetDirectionTurnsTheBullet) {
    struct Case {
        eng::Vec2 dir;
        float degrees;
    };
    const Case cases[] = {{{1, 0}, 0}, {{-1, 0}, 180}, {{0, 1}, 90}, {{0, -1}, -90}, {{1, 1}, 45}};
    for (const Case& c : cases) {
        auto* bullet = world().CreateObject("B")->AddComponent<game::Bullet>();
        bullet->SetDirection(c.dir);
        // The remainder folds the difference into -180 to 180, so equal directions written
        // differently agree: a rotation of 270 against an expected -90 differs by 360, which
        // becomes 0. No frame has run, so SetDirection itself turns the bullet.
        EXPECT_NEAR(std::remainder(bullet->transform().Rotation() - c.degrees, 360.0f), 0, 1e-3f)
            << c.dir.x << "," << c.dir.y;
    }
}

TEST_F(ShootingTest, NoBulletPassesAOneTileWallAtAnySpeed) {
    // A one-tile column of ground, as the level loader outlines it: a thin closed chain.
    eng::GameObject* wall = world().CreateObject("Wall");
    wall->SetLayer(eng::Layers::NameToLayer("Ground"));
    // The first point is repeated to close the outline. Only its edges are solid, and the bullet
    // meets the one at x = 5 first.
    wall->AddComponent<eng::ChainCollider2D>()->SetPoints({{5, 0}, {6, 0}, {6, 10}, {5, 10}, {5, 0}});
    // At 1000 units a second a bullet covers 1000 / 60, about 16.7 units, in one frame. From x = 0
    // that is beyond both faces of the wall, so a check made only where the move ends would miss
    // it.
    for (float speed : {10.0f, 100.0f, 1000.0f}) {
        SCOPED_TRACE(speed);
        ShootController* gun = Gun({0, 5}, "Enemy", 0);
        Frames(1);
        BaseBullet* bullet = gun->Shoot({1, 0});
        ASSERT_NE(bullet, nullptr);
        // Changed before the next frame, so the whole flight is made at this speed.
        bullet->speed = speed;
        float furthest = 0;
        // Two seconds are less than the five a bullet lives, so an empty list means the wall
        // stopped it and not its age. Even the slowest covers the 5 units in half a second.
        for (int i = 0; i < Seconds(2) && !Bullets().empty(); ++i) {
            Frames(1);
            for (BaseBullet* b : Bullets())
                furthest = std::max(furthest, b->transform().Position().x);
        }
        EXPECT_TRUE(Bullets().empty()) << "stopped by the wall";
        EXPECT_LE(furthest, 5.0f + 0.2f);
        world().Destroy(gun->gameObject());
        Frames(1);
    }
}

TEST_F(ShootingTest, BulletsAreRedInASnowLevelAndUntintedElsewhere) {
    game::Game* flow = world().CreateObject("Game flow")->AddComponent<game::Game>();
    Frames(1);
    ShootController* gun = Gun({0, 60}, "Enemy", 0);
    Frames(1);
    struct Case {
        const char* name;
        bool hasTheme, snow;
        eng::Color color;
    };
    const Case cases[] = {
        {"snow", true, true, {1, 0, 0, 1}},
        {"forest", true, false, eng::Color::White()},
        {"no theme", false, false, eng::Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new level for each case, so that no theme is carried over; in the last case the theme
        // stays null, which must leave the bullet untinted.
        flow->currentLevelSO = std::make_shared<game::LevelSO>();
        if (c.hasTheme) {
            flow->currentLevelSO->theme = std::make_shared<game::ThemeSO>();
            flow->currentLevelSO->theme->isSnow = c.snow;
        }
        BaseBullet* bullet = gun->Shoot({1, 0});
        ASSERT_NE(bullet, nullptr);
        auto* sprite = bullet->gameObject()->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        // Read in the same frame as the shot: the bullet has its colour as soon as Shoot() returns
        // it.
        EXPECT_EQ(sprite->GetColor(), c.color);
        Frames(1);
    }
}

TEST_F(ShootingTest, TheHerosGunFiresOnlyWhileTheInputIsHisAndTheGameRuns) {
    using game::InputController;
    game::Game* flow = world().CreateObject("Game flow")->AddComponent<game::Game>();
    eng::GameObject* o = world().CreateObject("Hero gun");
    o->SetLayer(eng::Layers::NameToLayer("Player"));
    o->transform().SetPosition(eng::Vec2{0, 80});
    // A reload of 0.1 s is short against the half second of firing below, so a missing bullet
    // means the gun was held back and not still reloading.
    o->AddComponent<game::PlayerShootController>()->reloadTime = 0.1f;
    Frames(1);
    struct Case {
        const char* name;
        const char* listener;
        bool paused;
        bool fires;
    };
    const Case cases[] = {
        {"the player's input, running", InputController::LISTENER_PLAYER, false, true},
        {"a dialog has the input", "dialog", false, false},
        {"paused", InputController::LISTENER_PLAYER, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputController::State().listener = c.listener;
        flow->Pause(c.paused);
        // The fire flag is set directly in the shared input state, so the listener and the pause
        // are all that differ between the cases.
        InputController::State().IS_FIRE = true;
        Frames(Seconds(0.5f));
        InputController::State().IS_FIRE = false;
        const std::vector<BaseBullet*> flying = Bullets();
        EXPECT_EQ(!flying.empty(), c.fires);
        for (BaseBullet* b : flying)
            EXPECT_GT(b->direction.x, 0) << "no character: it fires to the right";
        // The pause is lifted before the wait. Six seconds outlast a bullet's five, so those fired
        // here are gone before the next case looks for any.
        flow->Pause(false);
        Frames(Seconds(6));
    }
    // The input state is shared, so the listener is put back for whatever runs next.
    InputController::State().listener = InputController::LISTENER_PLAYER;
}

TEST_F(ShootingTest, MissingTemplatesAndAGoneShooterAreWarningsNotCrashes) {
    eng::LogCapture log;
    struct Case {
        const char* name;
        const char* bulletPref;
        const char* warning;
    };
    const Case cases[] = {
        {"no such bullet", "Bullets/Nowhere", "no projectile template \"Bullets/Nowhere\""},
        {"a template that is no bullet", "Effects/MuzzleFlash",
         "\"Effects/MuzzleFlash\" has no bullet component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShootController* gun = Gun({0, 90}, "Enemy", 0);
        // Set before the gun's first frame, so the wrong name is in place from the start.
        gun->bulletPref = c.bulletPref;
        Frames(1);
        // Both a name that leads nowhere and an object without a bullet component end in a null
        // result, a warning naming the gun's object, and no bullet left in the scene.
        EXPECT_EQ(gun->Shoot({1, 0}), nullptr);
        Frames(1);
        EXPECT_TRUE(Bullets().empty());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.warning));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "object \"Gun\""));
        world().Destroy(gun->gameObject());
        Frames(1);
    }
    // A bullet whose impact effect is missing, fired by a shooter destroyed before it lands, still hits.
    ShootController* gun = Gun({0, 90}, "Enemy", 0);
    Frames(1);
    BaseBullet* bullet = gun->Shoot({1, 0});
    ASSERT_NE(bullet, nullptr);
    // Changed after the shot and before the hit, so the bullet itself is sound and only its effect
    // is missing. The cast is not checked at run time; it relies on the gun's default template
    // carrying a Bullet.
    static_cast<game::Bullet*>(bullet)->effectPref = "Effects/Nowhere";
    // The shooter goes while the bullet is still on its way: 4 units at 10 a second take about 0.4
    // s, well within the second that follows.
    world().Destroy(gun->gameObject());
    TargetSpy* target = Target({4, 90}, "Player");
    Frames(Seconds(1));
    EXPECT_EQ(target->damages.size(), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no impact effect \"Effects/Nowhere\""));
}

} // namespace
