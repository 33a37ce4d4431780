// Enemies, detectors, turrets and blasts in a real scene: the detector's choice and its one report a frame,
// a corpse that nothing hits again, the turrets' aim, the blast's short damage window, the mine's fuse, the
// caps on everything that flies or waits, a completed level where nothing hurts the hero, and misconfigured
// objects switched off with an error.
#include "game/actors/ActorsFixture.h"
#include "game/actors/TestDoubles.h"

#include "game/actors/BaseBullet.h"
#include "game/actors/BaseShootController.h"
#include "game/actors/IPlayerListener.h"
#include "game/actors/Player.h"
#include "game/actors/ShootController.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/DynamicTurret.h"
#include "game/enemies/Explosion.h"
#include "game/enemies/LimitMoveEnemy.h"
#include "game/enemies/Mine.h"
#include "game/enemies/PlayerDetector.h"
#include "game/enemies/RocketBomb.h"
#include "game/enemies/StaticTurret.h"
#include "game/level/LevelController.h"
#include "game/run/RunHooks.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::PlayerDetector;

// Writes down what its detector said, frame by frame.
struct WatcherSpy : eng::Component, game::IDetectorListener {
    std::vector<std::string> calls; // one entry per call: the target's name, or "-" for nobody
    void OnDetect(PlayerDetector*, eng::Transform* target) override {
        // "?" stands for a report made with a null target, so that it can't pass for an exit,
        // which is written as "-", when a test compares the list.
        calls.push_back(target ? target->gameObject()->Name() : "?");
    }
    void OnDetectExit(PlayerDetector*) override { calls.push_back("-"); }
};

class EnemiesTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        EnableSound();
    }
    // Gravity is off, so the character stays where it is put with no ground under it. That lets
    // each test work at a height of its own, and moving the character is a plain SetPosition.
    CharacterSpy* Character(const std::string& name, eng::Vec2 at, int priority = 1) {
        eng::GameObject* o = world().CreateObject(name);
        o->SetLayer(eng::Layers::NameToLayer("Player"));
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1});
        auto* c = o->AddComponent<CharacterSpy>();
        c->priority = priority;
        return c;
    }
    // A watcher with a detector child covering x in -2..2.
    WatcherSpy* Watcher() {
        // The spy sits on the parent and the detector on a child, so the detector has to find its
        // listener above itself. The last test builds the same pair without a listener and expects
        // an error.
        eng::GameObject* o = world().CreateObject("Watcher");
        auto* spy = o->AddComponent<WatcherSpy>();
        eng::GameObject* d = world().CreateObject("Detector", o);
        d->SetLayer(eng::Layers::NameToLayer("Detector"));
        auto* box = d->AddComponent<eng::BoxCollider2D>();
        box->SetSize({4, 2});
        // A trigger reports the overlap without pushing the characters out of the box.
        box->SetIsTrigger(true);
        d->AddComponent<PlayerDetector>();
        return spy;
    }
    TargetSpy* Target(eng::Vec2 at, const std::string& layer) {
        eng::GameObject* o = world().CreateObject("Target");
        o->SetLayer(eng::Layers::NameToLayer(layer));
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1});
        return o->AddComponent<TargetSpy>();
    }
    // The enemy has two boxes: a solid body of 0.6 by 1 and a trigger of 1 by 1.2 around it, which
    // reaches 0.2 further on either side and 0.1 further above and below.
    game::BaseEnemy* Enemy(eng::Vec2 at, int hp = 10) {
        eng::GameObject* o = world().CreateObject("Enemy");
        o->SetLayer(eng::Layers::NameToLayer("Enemy"));
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 1});
        auto* area = o->AddComponent<eng::BoxCollider2D>();
        area->SetSize({1, 1.2f});
        area->SetIsTrigger(true);
        auto* e = o->AddComponent<game::BaseEnemy>();
        // Each enemy gets a record of its own, so one test's hit points can't leak into another
        // enemy. It is set before the next frame runs, because an enemy still without a record is
        // switched off with an error.
        auto so = std::make_shared<game::DamagerEnemySO>();
        so->hp = hp;
        so->damage = 3;
        e->damageEnemySO = so;
        return e;
    }
    // This is a running total, so a test takes it before its action and compares the difference,
    // not the number itself.
    int Errors() const { return eng::Log::ErrorCount(); }
    int Named(const std::string& name) { return CountNamed(name); }
};

TEST_F(EnemiesTest, TheDetectorPrefersTheHighestPriorityThenTheFirstInAndReportsOnceAFrame) {
    struct Case {
        const char* name;
        int firstPriority, secondPriority;
        const char* chosen;
    };
    // With priorities 1 and 1 the order of entry decides, with 1 and 5 the later character wins,
    // and with 5 and 1 the earlier one keeps its place. Together the rows rule out both "the last
    // one in" and "the first one in" as the whole rule.
    const Case cases[] = {
        {"equal: the first to enter", 1, 1, "First"},
        {"a higher one that comes later takes over", 1, 5, "Second"},
        {"a lower one that comes later does not", 5, 1, "First"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatcherSpy* watcher = Watcher();
        Frames(2);
        EXPECT_EQ(watcher->calls, (std::vector<std::string>{"-", "-"})) << "nobody: an exit every frame";
        Character("First", {0, 0}, c.firstPriority);
        // These frames let First enter the box before Second exists. Without them both could enter
        // in the same step and the equal case would have no defined first.
        Frames(3);
        Character("Second", {0.5f, 0}, c.secondPriority);
        // The reports about First alone are dropped here. The three frames that follow must then
        // give exactly three entries, which checks the choice and the one report a frame in a
        // single comparison.
        watcher->calls.clear();
        Frames(3);
        EXPECT_EQ(watcher->calls, (std::vector<std::string>(3, c.chosen)));
        for (eng::GameObject* o : world().Objects())
            if (o->Name() == "First" || o->Name() == "Second") world().Destroy(o);
        watcher->calls.clear();
        Frames(2);
        EXPECT_EQ(watcher->calls, (std::vector<std::string>{"-", "-"}))
            << "destroyed inside: gone next frame";
        // The watcher goes too, with a frame for its removal, so that the next case starts with
        // one detector and nobody inside it.
        world().Destroy(watcher->gameObject());
        Frames(1);
    }
}

TEST_F(EnemiesTest, ACorpseIsNeverHitTouchedOrCountedAgain) {
    game::BaseEnemy* enemy = Enemy({3, 10}, 5);
    CharacterSpy* hero = Character("Hero", {3.2f, 10});
    Frames(3);
    EXPECT_FALSE(hero->damages.empty()) << "the living enemy's touch hurts";
    EXPECT_EQ(game::StatusValue("kills"), 0);
    // The damage equals the enemy's hit points, 5 - 5 = 0, so this also fixes the boundary: zero
    // hit points is dead.
    enemy->OnDamage(5, {0, 10}, nullptr);
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_EQ(game::StatusValue("kills"), 1);
    // The first hero has already been hurt, so a new character takes the same place. Its damage
    // list starts empty and it meets the enemy only as a corpse.
    world().Destroy(hero->gameObject());
    Frames(1);
    CharacterSpy* later = Character("Later", {3.2f, 10});
    Frames(5);
    EXPECT_TRUE(later->damages.empty()) << "a corpse deals no contact damage";
    // A bullet flies through where the corpse lies.
    eng::GameObject* gunObject = world().CreateObject("Gun");
    gunObject->SetLayer(eng::Layers::NameToLayer("Player"));
    gunObject->transform().SetPosition(eng::Vec2{0, 10});
    auto* gun = gunObject->AddComponent<game::ShootController>();
    Frames(1);
    game::BaseBullet* bullet = gun->Shoot({1, 0});
    ASSERT_NE(bullet, nullptr);
    // A default ShootController's bullet covers 10 units a second, as the mirrored turret test
    // measures, so 0.6 s takes it about 6 units. The corpse's trigger ends at x = 3.5, so an x
    // above 4 is clearly behind it. "Later" also stands in the line of fire, on the gun's own
    // layer.
    Frames(Seconds(0.6f));
    // This stops the test before the next line would read the transform of a destroyed bullet.
    ASSERT_FALSE(bullet->IsDestroyed());
    EXPECT_GT(bullet->transform().Position().x, 4) << "it passed the corpse";
    EXPECT_EQ(game::StatusValue("kills"), 1) << "counted once";
}

TEST_F(EnemiesTest, AHitTurnsTheEnemyTowardsItsSource) {
    struct Case {
        float sourceX;
        bool facingRight;
    };
    // The third case puts the source at the enemy's own x. Neither side is right there, and the
    // rule is that the enemy faces left: only a source strictly to its right turns it right. With
    // 100 hit points the single point of damage can't kill it.
    for (const Case& c : {Case{5, true}, Case{-5, false}, Case{0, false}}) {
        game::BaseEnemy* enemy = Enemy({0, 10}, 100);
        Frames(1);
        enemy->OnDamage(1, {c.sourceX, 10}, nullptr);
        EXPECT_EQ(enemy->FacingRight(), c.facingRight) << "source at " << c.sourceX;
        world().Destroy(enemy->gameObject());
        Frames(1);
    }
}

TEST_F(EnemiesTest, AHitEnemyFlashesForAFewFramesThenTakesItsOwnColourBack) {
    game::BaseEnemy* enemy = Enemy({0, 15}, 100);
    auto* sprite = enemy->gameObject()->AddComponent<eng::SpriteRenderer>();
    // The colour is a distinct tint and not plain white, so a flash that ended on white would fail
    // the last check.
    const eng::Color own{0.2f, 0.4f, 1, 1};
    sprite->SetColor(own);
    Frames(1);
    enemy->OnDamage(1, {5, 15}, nullptr);
    EXPECT_NE(sprite->GetColor(), own);
    Frames(3);
    enemy->OnDamage(1, {5, 15}, nullptr); // a second hit during the flash
    Frames(3);
    EXPECT_NE(sprite->GetColor(), own) << "the second hit starts the flash again";
    Frames(Seconds(0.2f));
    // This also guards against a second hit that takes the flash colour for the enemy's own. Such
    // an enemy would go back to the wrong colour and stay that way, which a test with a single hit
    // would miss.
    EXPECT_EQ(sprite->GetColor(), own) << "and the flash ends on the enemy's own colour";
}

TEST_F(EnemiesTest, TheShootersOfTheEnemyTemplatesFireFromTheirMuzzles) {
    struct Case {
        const char* path;
        const char* muzzle; // path below the template's root
    };
    const Case cases[] = {{"Enemies/DynamicTurret", "Gun/Muzzle"},
                          {"Enemies/StaticTurret", "Muzzle"},
                          {"Enemies/DropBay", "Hatch"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The count is taken before the template is built, so an error logged while its parts are
        // put together fails the case.
        const int before = Errors();
        eng::GameObject* o = eng::Instantiate(services(), c.path, eng::Vec3{0, 70, 0});
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(Errors(), before);
        eng::Transform* muzzle = o->transform().Find(c.muzzle);
        ASSERT_NE(muzzle, nullptr);
        auto* shooter = o->GetComponent<game::BaseShootController>();
        ASSERT_NE(shooter, nullptr);
        // The comparison is by identity: the shoot point must be the very child found by its path,
        // not another object at the same place. No frame of this case has run yet.
        EXPECT_EQ(shooter->shootPoint.Get(), muzzle->gameObject());
        world().Destroy(o);
        Frames(1);
    }
}

TEST_F(EnemiesTest, TheDynamicTurretAimsAndNeverPointsDown) {
    struct Case {
        eng::Vec2 target; // from the barrel
        float angle;
    };
    // Angles are in degrees, counter-clockwise from the right. Targets below the barrel are held
    // at the nearer flat side: (2, -1) would be about -27 and gives 0, while (-2, -1) gives 180.
    const Case cases[] = {
        {{1, 1}, 45},   {{0, 1}, 90}, {{-1, 1}, 135},  {{3, 0}, 0},
        {{-3, 0}, 180}, {{2, -1}, 0}, {{-2, -1}, 180},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(game::DynamicTurret::WantedAngle({0, 0}, c.target), c.angle, 1e-3f)
            << c.target.x << "," << c.target.y;
}

TEST_F(EnemiesTest, TheDynamicTurretTurnsTheNumericWayAtItsSpeed) {
    eng::GameObject* o = world().CreateObject("Turret");
    o->SetLayer(eng::Layers::NameToLayer("Enemy"));
    o->transform().SetPosition(eng::Vec2{0, 20});
    // The reload is far longer than the two seconds the test runs, so firing doesn't repeat while
    // the turn is measured.
    o->AddComponent<game::ShootController>()->reloadTime = 100;
    auto* turret = o->AddComponent<game::DynamicTurret>();
    eng::GameObject* gun = world().CreateObject("Gun", o);
    // The gun's local rotation is 90 less than the angle that GunAngle reports, because an
    // unrotated barrel points up. A rotation of 80 therefore starts the barrel at 170, nearly flat
    // to the left.
    gun->transform().SetLocalRotation(170 - 90);
    // The hero is 5 to the right and 0.05 above the turret, which is atan(0.05 / 5), about 0.57
    // degrees. That is the source of the 0.6 expected at the end.
    CharacterSpy* hero = Character("Hero", {5, 20.05f});
    Frames(1);
    turret->OnDetect(nullptr, &hero->transform());
    float last = turret->GunAngle();
    bool passedUp = false;
    // The way from 170 to about 0.6 is some 169 degrees, or 1.7 s at 100 degrees a second, so two
    // seconds are enough to arrive and settle.
    for (int i = 0; i < Seconds(2); ++i) {
        Frames(1);
        const float now = turret->GunAngle();
        EXPECT_LE(now, last + 1e-3f) << "only down, never across 180";
        EXPECT_LE(last - now, 100.0f / 60 + 1e-3f) << "100 degrees a second";
        // One frame turns the barrel by at most 1.67 degrees and this window is 2 wide, so a
        // barrel that sweeps through the upright position can't step over it unseen.
        if (now < 91 && now > 89) passedUp = true;
        last = now;
    }
    EXPECT_TRUE(passedUp);
    EXPECT_NEAR(last, 0.6f, 0.6f) << "aimed at the hero, nearly flat";
}

TEST_F(EnemiesTest, ACharacterLeavingMidShowHasTheBarrelHideOnlyOnceItIsIdleAndUpright) {
    eng::GameObject* o = eng::Instantiate(services(), "Enemies/DynamicTurret", eng::Vec3{0, 100, 0});
    ASSERT_NE(o, nullptr);
    auto* turret = o->GetComponent<game::DynamicTurret>();
    eng::Animator* barrel = o->transform().Find("Gun")->gameObject()->GetComponent<eng::Animator>();
    ASSERT_NE(barrel, nullptr);
    // The test tells the turret who comes and goes, not its own detector.
    o->transform().Find("Detector")->gameObject()->SetActive(false);
    // The character is far to the left and almost level with the turret, so the barrel has a long
    // way to turn from upright. That makes hiding at the wrong angle easy to tell from hiding at
    // 90.
    CharacterSpy* hero = Character("Hero", {-30, 100.5f});
    Frames(1);
    turret->OnDetect(nullptr, &hero->transform());
    Frames(2);
    ASSERT_EQ(barrel->CurrentState(), "Show");
    // The exit comes while Show is still playing. The turret has to remember it, finish Show and
    // reach Idle before it may hide.
    turret->OnDetectExit(nullptr);
    // Only changes of state are added, so four seconds of frames shrink to a short list. A skipped
    // Idle, an early Hide or a second Show would each give a different list.
    std::vector<std::string> states{"Show"};
    for (int i = 0; i < Seconds(4); ++i) {
        Frames(1);
        if (barrel->CurrentState() != states.back()) {
            states.push_back(barrel->CurrentState());
            if (states.back() == "Hide") {
                EXPECT_NEAR(turret->GunAngle(), 90, 0.1f);
            }
        }
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Show", "Idle", "Hide", "Hidden"}));

    // Aimed flat at a character on its left, the barrel turns back up before it hides.
    turret->OnDetect(nullptr, &hero->transform());
    Frames(Seconds(3));
    ASSERT_EQ(barrel->CurrentState(), "Idle");
    EXPECT_NEAR(turret->GunAngle(), 180, 0.1f);
    turret->OnDetectExit(nullptr);
    bool hid = false;
    // The loop ends on the first frame of Hide, so the angle is read at the moment hiding begins
    // and not after the barrel might have turned further.
    for (int i = 0; i < Seconds(3) && !hid; ++i) {
        Frames(1);
        hid = barrel->IsName("Hide");
        if (hid) {
            EXPECT_NEAR(turret->GunAngle(), 90, 0.1f);
        }
    }
    EXPECT_TRUE(hid);
}

TEST_F(EnemiesTest, AMirroredStaticTurretFiresBackAtTheSameSpeed) {
    struct Case {
        float scaleX;
        bool inverse;
        float velocityX;
    };
    // The sign of the scale sets the direction, and isInverseFlip turns a mirrored turret's shot
    // round again: -1 gives -10, and -1 with the flag gives 10. The scales of 2 and -2 show that
    // the size of the turret does not change the bullet's speed.
    const Case cases[] = {{1, false, 10}, {-1, false, -10}, {-1, true, 10}, {2, false, 10}, {-2, false, -10}};
    for (const Case& c : cases) {
        eng::GameObject* o = world().CreateObject("Turret");
        o->SetLayer(eng::Layers::NameToLayer("Enemy"));
        o->transform().SetPosition(eng::Vec2{0, 30});
        o->transform().SetLocalScale({c.scaleX, std::fabs(c.scaleX)});
        o->AddComponent<game::ShootController>();
        auto* turret = o->AddComponent<game::StaticTurret>();
        turret->isInverseFlip = c.inverse;
        // The character only serves as a target for OnDetect. It stands up and to the right, yet
        // the shots are expected along x and even to the left, so the turret's aim must not depend
        // on it.
        CharacterSpy* hero = Character("Hero", {50, 50});
        Frames(1);
        turret->OnDetect(nullptr, &hero->transform());
        Frames(2);
        std::vector<game::BaseBullet*> bullets = world().FindObjectsOfType<game::BaseBullet>();
        ASSERT_EQ(bullets.size(), 1u) << c.scaleX;
        const float x0 = bullets[0]->transform().Position().x;
        Frames(6);
        // Six frames are a tenth of a second, so the distance times 10 is the speed: a bullet that
        // moves 1 unit is flying at 10 units a second.
        EXPECT_NEAR((bullets[0]->transform().Position().x - x0) * 10, c.velocityX, 0.05f)
            << "scale " << c.scaleX << (c.inverse ? " inverse" : "");
        // The bullet is a separate object that is still flying, so it has to be removed by name.
        // Left alive, it would break the next case's check for exactly one bullet.
        for (eng::GameObject* x : world().Objects())
            if (x->Name() == "Turret" || x->Name() == "Hero" || x->Name() == "Bullet") world().Destroy(x);
        Frames(1);
    }
}

TEST_F(EnemiesTest, OnceTheLevelIsCompleteNothingHurtsTheHeroAndTheTurretHoldsFire) {
    // A turret from its template with a real hero inside its detector, a walker touching the hero, and the
    // level completed at different moments: before anything starts, while the first bullet flies, or never.
    enum class Complete { Never, BeforeTheFirstShot, WhileTheBulletFlies };
    struct Case {
        const char* name;
        Complete complete;
        bool hurt;
        bool turretFiresOn;
    };
    const Case cases[] = {{"the level runs", Complete::Never, true, true},
                          {"complete from the start", Complete::BeforeTheFirstShot, false, false},
                          {"complete while the bullet flies", Complete::WhileTheBulletFlies, false, false}};
    Ground(0, -20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This snapshot includes the ground, which all cases share. The end of the loop destroys
        // whatever is not in it.
        const std::vector<eng::GameObject*> kept = world().Objects();
        auto* level = world().CreateObject("Level")->AddComponent<game::LevelController>();
        eng::GameObject* turret = eng::Instantiate(services(), "Enemies/StaticTurret", eng::Vec3{0, 0, 0});
        ASSERT_NE(turret, nullptr);
        game::PlayerController* hero = Hero({6, 0.02f});
        ASSERT_NE(hero, nullptr);
        game::Player* hp = hero->Player();
        Frames(1);
        ASSERT_EQ(game::LevelController::Instance(), level);
        if (c.complete == Complete::BeforeTheFirstShot) level->isAlreadyComplete = true;
        // The wait ends as soon as a bullet exists. In the case that is complete from the start no
        // bullet is expected, so the wait simply runs its full second.
        for (int i = 0; i < Seconds(1) && world().FindObjectsOfType<game::BaseBullet>().empty(); ++i)
            Frames(1);
        if (c.complete != Complete::BeforeTheFirstShot) {
            ASSERT_EQ(world().FindObjectsOfType<game::BaseBullet>().size(), 1u) << "the turret saw the hero";
        }
        // The hero starts with 20 hit points. This check makes sure that a later loss comes from
        // the time after the level's state was set.
        EXPECT_EQ(hp->HP(), 20) << "nothing has reached the hero yet";
        if (c.complete == Complete::WhileTheBulletFlies) level->isAlreadyComplete = true;
        // A walker on the hero, and long enough for the bullet to land and two more shots.
        Enemy({6, 0.52f});
        int shots = 0;
        for (int i = 0; i < Seconds(2.5f); ++i) {
            const std::size_t before = world().FindObjectsOfType<game::BaseBullet>().size();
            Frames(1);
            // A shot is counted when a frame ends with more bullets than it began with. A frame in
            // which one bullet lands and another is fired would go uncounted, which is harmless
            // because the check below only asks whether there were any.
            if (world().FindObjectsOfType<game::BaseBullet>().size() > before) ++shots;
        }
        EXPECT_EQ(hp->HP() < 20, c.hurt) << "hit points " << hp->HP();
        EXPECT_EQ(shots > 0, c.turretFiresOn) << shots << " shots after the first";
        if (!c.hurt) {
            EXPECT_NEAR(Body(hero).Velocity().x, 0, 1e-3f) << "never knocked back";
        }
        hero->Kill();
        EXPECT_EQ(hp->IsAlive(), c.complete != Complete::Never) << "a pit kills only while the level runs";
        // Only objects without a parent are destroyed here, because children go with their
        // parents. The ground is in the snapshot and stays.
        for (eng::GameObject* o : world().Objects())
            if (!o->Parent() && std::find(kept.begin(), kept.end(), o) == kept.end()) world().Destroy(o);
        Frames(1);
    }
}

TEST_F(EnemiesTest, AnExplosionHurtsOnlyInItsFirstTenthOfASecond) {
    struct Case {
        float enterAfter;
        bool hurt;
    };
    // The case of 0.05 s waits 3 frames, so the hero arrives while the tenth of a second (6
    // frames) is still open. The case of 0.2 s waits 12 frames: the blast object is still there,
    // but its damage is over.
    for (const Case& c : {Case{0, true}, Case{0.05f, true}, Case{0.2f, false}}) {
        eng::GameObject* blast = eng::Instantiate(services(), "Effects/Explosion", eng::Vec3{0, 40, 0});
        ASSERT_NE(blast, nullptr);
        Frames(Seconds(c.enterAfter));
        CharacterSpy* hero = Character("Hero", {0.5f, 40});
        Frames(3);
        EXPECT_EQ(!hero->damages.empty(), c.hurt) << "entering after " << c.enterAfter << " s";
        world().Destroy(hero->gameObject());
        Frames(Seconds(3));
        EXPECT_EQ(Named("Explosion"), 0) << "gone even without its animation";
    }
}

TEST_F(EnemiesTest, AFireballBurstsWhereItMeetsTheWallNotAtTheWallsOrigin) {
    // The ground's chain has its body at the origin, far from where the fireball meets it.
    eng::GameObject* wall = world().CreateObject("Wall");
    wall->SetLayer(eng::Layers::NameToLayer("Ground"));
    // The last point repeats the first to close the ring. The wall's near face is at x = 20, while
    // the wall object itself stays at the origin.
    wall->AddComponent<eng::ChainCollider2D>()->SetPoints({{20, 60}, {21, 60}, {21, 70}, {20, 70}, {20, 60}});
    eng::GameObject* ball = eng::Instantiate(services(), "Bullets/Fireball", eng::Vec3{14, 65, 0});
    ASSERT_NE(ball, nullptr);
    ball->GetComponent<game::BaseBullet>()->SetDirection({1, 0});
    Frames(Seconds(1));
    ASSERT_EQ(Named("Fireball"), 0) << "it met the wall";
    std::vector<game::Explosion*> blasts = world().FindObjectsOfType<game::Explosion>();
    ASSERT_EQ(blasts.size(), 1u);
    const eng::Vec3 at = blasts[0]->transform().Position();
    // The fireball has a size of its own, so its centre may stop a little short of the face; the
    // tolerance of 0.4 allows for that. A blast at the wall's origin would be 20 units off.
    EXPECT_NEAR(at.x, 20, 0.4f);
    EXPECT_NEAR(at.y, 65, 0.01f);
}

TEST_F(EnemiesTest, AnArmedMineGoesOffAfterItsFuseEvenWhenTheCharacterHasLeft) {
    eng::GameObject* mine = eng::Instantiate(services(), "Enemies/Mine", eng::Vec3{0, 50, 0});
    ASSERT_NE(mine, nullptr);
    CharacterSpy* hero = Character("Hero", {0, 50.3f});
    Frames(2);
    EXPECT_TRUE(mine->GetComponent<game::Mine>()->IsArmed());
    hero->transform().SetPosition(eng::Vec2{10, 50});
    // The fuse is two seconds. The 2 frames above and these 1.9 s make about 1.93 s, just before
    // it ends, and the next 0.2 s bring it to about 2.13 s.
    Frames(Seconds(1.9f));
    EXPECT_EQ(Named("Mine"), 1) << "still ticking";
    Frames(Seconds(0.2f));
    EXPECT_EQ(Named("Mine"), 0);
    EXPECT_EQ(Named("Explosion"), 1);
}

TEST_F(EnemiesTest, EverythingThatFliesOrWaitsHasAnEnd) {
    eng::GameObject* rocket = eng::Instantiate(services(), "Enemies/RocketBomb", eng::Vec3{0, 500, 0});
    ASSERT_NE(rocket, nullptr);
    // The configured lifetime is put out of reach here and for the bullet below, so what removes
    // them is a fixed cap that no setting can lift. Checks at 59 s and 61 s place it at about a
    // minute.
    rocket->GetComponent<game::RocketBomb>()->maxLifeTime = 1e9f;
    eng::GameObject* bulletObject = eng::Instantiate(services(), "Bullets/Bullet", eng::Vec3{0, -500, 0});
    ASSERT_NE(bulletObject, nullptr);
    auto* bullet = bulletObject->GetComponent<game::BaseBullet>();
    bullet->maxLifeTime = 1e9f;
    // A bullet that stands still meets nothing, so neither a hit nor the distance flown can end
    // it.
    bullet->speed = 0;
    Frames(Seconds(59));
    EXPECT_EQ(Named("RocketBomb"), 1);
    EXPECT_EQ(Named("Bullet"), 1);
    Frames(Seconds(2));
    EXPECT_EQ(Named("RocketBomb"), 0) << "a rocket that never hits";
    EXPECT_EQ(Named("Bullet"), 0) << "a bullet that never hits";
}

TEST_F(EnemiesTest, MisconfiguredEnemiesAreSwitchedOffWithAnErrorAndTheRestPlaysOn) {
    struct Case {
        const char* name;
        // The object is built by a function, not in the table, so that it comes to life after the
        // error count of its own case has been taken.
        std::function<eng::GameObject*()> make;
    };
    const Case cases[] = {
        {"a turret without \"Gun\"",
         [this] {
             eng::GameObject* o = world().CreateObject("NoGun");
             o->AddComponent<game::ShootController>();
             o->AddComponent<game::DynamicTurret>();
             return o;
         }},
        {"an enemy without damageEnemySO",
         [this] {
             eng::GameObject* o = world().CreateObject("NoRecord");
             o->AddComponent<game::BaseEnemy>();
             return o;
         }},
        {"a walker without limits",
         [this] {
             eng::GameObject* o = world().CreateObject("NoLimits");
             auto* walker = o->AddComponent<game::LimitMoveEnemy>();
             // The walker gets its record, so the limits are the only thing it lacks. With two
             // parts missing, the exact error count below would no longer say which one was
             // noticed.
             walker->damageEnemySO = std::make_shared<game::DamagerEnemySO>();
             return o;
         }},
        {"a detector whose listener has no listener",
         [this] {
             eng::GameObject* o = world().CreateObject("Deaf");
             eng::GameObject* d = world().CreateObject("Detector", o);
             d->AddComponent<PlayerDetector>();
             // The detector itself is returned, not its parent, because it is the one that must be
             // switched off.
             return d;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Errors();
        eng::GameObject* o = c.make();
        Frames(2);
        // Two frames have run, so exactly one more error also means that the object does not
        // repeat its complaint every frame.
        EXPECT_EQ(Errors(), before + 1);
        EXPECT_FALSE(o->ActiveSelf());
    }
}

} // namespace
