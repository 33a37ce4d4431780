// Aid kits, medals and the emblem in a real level scene, from their shipped templates: only a character
// takes them, a kit waits while the character is unhurt, a medal counts once however many of a
// character's colliders enter it, and the emblem after a death completes nothing.
#include "../actors/TestDoubles.h"
#include "CharacterStandIn.h"
#include "ObjectsFixture.h"

namespace {

using game::LevelController;

class PickupsTest : public ObjectsTest {
protected:
    // A character that is nothing but a body of two boxes on the players' layer, floating where it is put.
    eng::GameObject* TwoBoxes(eng::Vec2 at) {
        eng::GameObject* o = world().CreateObject("TwoBoxes");
        o->SetTag("Player");
        o->SetLayer(eng::Layers::NameToLayer("Player"));
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        auto* head = o->AddComponent<eng::BoxCollider2D>();
        head->SetSize({0.5f, 0.5f});
        head->SetOffset({0, 0.2f});
        auto* feet = o->AddComponent<eng::BoxCollider2D>();
        feet->SetSize({0.5f, 0.5f});
        feet->SetOffset({0, -0.2f});
        o->AddComponent<CharacterStandIn>();
        return o;
    }
    // An enemy: a damage listener, but nobody aid kits heal.
    TargetSpy* Enemy(eng::Vec2 at) {
        eng::GameObject* o = world().CreateObject("Enemy");
        o->SetLayer(
            eng::Layers::NameToLayer("Player")); // where pickups can see it: only the listener differs
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return o->AddComponent<TargetSpy>();
    }
    int Effects() { return CountNamed("PickUpEffect"); }
};

TEST_F(PickupsTest, AnAidKitWaitsForAHurtCharacterAndHealsIt) {
    Level();
    Ground();
    eng::GameObject* kit = Place("Objects/AidKit", {0, 0});
    game::PlayerController* hero = Hero({0, 0.02f}, "Characters/Marvik", 20);
    Frames(10);
    EXPECT_FALSE(kit->IsMarkedForDestroy()) << "an unhurt character leaves the kit for later";
    EXPECT_EQ(SoundsNamed("pick-heal"), 0);

    ASSERT_TRUE(hero->OnDamage(15, {3, 0}, nullptr));
    Frames(10);
    EXPECT_FALSE(kit->IsMarkedForDestroy()) << "being hurt while standing in it does not count";

    eng::Handle<eng::GameObject> kitHandle(kit);
    StepOutAndBack(hero, {0, 0.02f});
    EXPECT_FALSE(kitHandle) << "taken on the next entry";
    EXPECT_EQ(hero->Player()->HP(), 15) << "5 of 20 and a kit of 10";
    EXPECT_EQ(SoundsNamed("pick-heal"), 1);
    EXPECT_EQ(Effects(), 1);
}

TEST_F(PickupsTest, OnlyACharacterTakesPickups) {
    LevelController* level = Level();
    int completions = 0;
    level->LevelCompleteEvent.Add([&completions]() { ++completions; });
    for (const char* pickup : {"Objects/AidKit", "Objects/Medal", "Objects/Gerb"}) {
        SCOPED_TRACE(pickup);
        eng::GameObject* o = Place(pickup, {0, 0});
        TargetSpy* enemy = Enemy({0, 0.3f});
        enemy->enemy->Hit(50);
        Frames(5);
        EXPECT_FALSE(o->IsMarkedForDestroy());
        EXPECT_EQ(enemy->enemy->HP(), 50);
        world().Destroy(o);
        world().Destroy(enemy->gameObject());
        Frames(1);
    }
    EXPECT_EQ(level->medals, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Effects(), 0);
    EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(PickupsTest, AMedalCountsOnceWhenTwoCollidersOfACharacterEnterInOneStep) {
    LevelController* level = Level();
    eng::Handle<eng::GameObject> medal(Place("Objects/Medal", {0, 0}));
    TwoBoxes({0, 0});
    Frames(3);
    EXPECT_FALSE(medal);
    EXPECT_EQ(level->medals, 1);
    EXPECT_EQ(game::UIController::instance()->MedalsText(), "1/10");
    EXPECT_EQ(SoundsNamed("pick-medal"), 1);
    EXPECT_EQ(Effects(), 1);
    Place("Objects/Medal", {0, 0});
    Frames(3);
    EXPECT_EQ(level->medals, 2) << "the next medal counts on its own";
}

TEST_F(PickupsTest, TheEmblemCompletesTheLevelButNotAfterADeath) {
    for (bool diedFirst : {false, true}) {
        SCOPED_TRACE(diedFirst ? "after a death" : "alive");
        LevelController* level = Level();
        int completions = 0;
        level->LevelCompleteEvent.Add([&completions]() { ++completions; });
        if (diedFirst) level->Player_OnDie();
        const int picks = SoundsNamed("pick");
        eng::Handle<eng::GameObject> gerb(Place("Objects/Gerb", {0, 0}));
        TwoBoxes({0.6f, 1});
        Frames(3);
        EXPECT_FALSE(gerb) << "the emblem is taken either way";
        EXPECT_EQ(completions, diedFirst ? 0 : 1);
        EXPECT_EQ(game::UIController::instance()->ResultMedals(), diedFirst ? -1 : 0);
        EXPECT_EQ(SoundsNamed("pick"), picks + 1);
        for (const char* name : {game::UIController::OBJECT_NAME, "level-forest-1", "TwoBoxes"})
            world().Destroy(world().Find(name));
        Frames(1);
    }
}

} // namespace
