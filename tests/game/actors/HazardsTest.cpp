// Damaging objects and kill zones in a real scene: hits on entering or on every physics step, the layer
// that spares its own kind, the item descriptor's damage, the hit sound only for hits taken, and kill zones
// that kill through invulnerability and sound once.
#include "ActorsFixture.h"
#include "TestDoubles.h"

#include "game/actors/DamagerBehaviour.h"
#include "game/actors/KillZone.h"
#include "game/audio/AudioController.h"
#include "game/core/DamagerItemSO.h"

namespace {

using game::DamagerBehaviour;
using game::KillZone;

class HazardsTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        EnableSound();
    }
    // A floating target (no gravity) on a layer, with a solid box for its body.
    TargetSpy* Target(eng::Vec2 at, const std::string& layer) {
        eng::GameObject* o = world().CreateObject("Target");
        o->SetLayer(eng::Layers::NameToLayer(layer));
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return o->AddComponent<TargetSpy>();
    }
    DamagerBehaviour* Damager(bool onlyEnter, const std::string& layer = "Default", int damage = 3) {
        auto* d = Area<DamagerBehaviour>({0, 0.5f}, {10, 2}, layer);
        d->damage = damage;
        d->isOnlyEnterDamage = onlyEnter;
        d->sound = "pick";
        d->soundRnd = 0;
        return d;
    }
    std::int64_t Sounds() const { return audio->OneShotsStarted(); }
};

TEST_F(HazardsTest, DamagingObjectsHitOnEnterOrEveryStepButSpareTheirOwnLayer) {
    struct Case {
        const char* name;
        bool onlyEnter;
        const char* damagerLayer;
        const char* targetLayer;
        size_t hits; // over 30 frames, one physics step each; the step it enters in brings no stay
    };
    const Case cases[] = {
        {"on enter: once", true, "Default", "Enemy", 1},
        {"on stay: every later physics step", false, "Default", "Enemy", 29},
        {"an enemies' explosion spares enemies", true, "Enemy", "Enemy", 0},
        {"nor does it repeat on them", false, "Enemy", "Enemy", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Damager(c.onlyEnter, c.damagerLayer);
        TargetSpy* target = Target({1, 0.5f}, c.targetLayer);
        Frames(30);
        EXPECT_EQ(target->damages.size(), c.hits);
        if (!target->from.empty()) {
            EXPECT_EQ(target->from.front(), (eng::Vec2{0, 0.5f})) << "from the damager";
        }
        for (eng::GameObject* o : world().Objects()) {
            if (o->Name() == "Area" || o->Name() == "Target") world().Destroy(o);
        }
        Frames(1);
    }
}

TEST_F(HazardsTest, TheItemDescriptorReplacesTheDamageAndOnlyTakenHitsSound) {
    DamagerBehaviour* damager = Damager(false, "Default", 3);
    auto item = std::make_shared<game::DamagerItemSO>();
    item->damage = 7;
    damager->damagableItemSO = item;
    TargetSpy* target = Target({1, 0.5f}, "Enemy");
    target->accept = false;
    const std::int64_t before = Sounds();
    Frames(10);
    ASSERT_FALSE(target->damages.empty());
    EXPECT_EQ(target->damages.front(), 7);
    EXPECT_EQ(Sounds(), before) << "a refused hit is silent";
    target->accept = true;
    Frames(4);
    EXPECT_EQ(Sounds(), before + 4);
}

TEST_F(HazardsTest, AHeroStandingInARepeatingDamagerIsHurtOncePerInvulnerability) {
    Ground();
    DamagerBehaviour* damager = Damager(false, "Default", 4);
    game::PlayerController* hero = Hero({0, 0.02f});
    const std::int64_t before = Sounds();
    Frames(Seconds(3.2f));
    // Hits at about 0, 1.5 and 3 s: the invulnerability between them keeps the calls harmless and silent.
    EXPECT_EQ(hero->Player()->HP(), 20 - 3 * 4);
    EXPECT_EQ(Sounds(), before + 3);
    EXPECT_NE(damager, nullptr);
}

TEST_F(HazardsTest, AKillZoneKillsAtFullHitPointsAndThroughInvulnerability) {
    for (bool invulnerable : {false, true}) {
        SCOPED_TRACE(invulnerable ? "invulnerable" : "at full hit points");
        Area<KillZone>({0, -3}, {6, 2});
        game::PlayerController* hero = Hero({0, 2});
        if (invulnerable) {
            ASSERT_TRUE(hero->OnDamage(1, {-1, 2}, nullptr));
        }
        Frames(Seconds(1));
        EXPECT_FALSE(hero->Player()->IsAlive());
        EXPECT_EQ(hero->Player()->HP(), 0);
        for (eng::GameObject* o : world().Objects()) {
            if (o->Name() != "Game") world().Destroy(o);
        }
        Frames(1);
    }
}

TEST_F(HazardsTest, AKillZoneSoundsOnceWhateverFallsIn) {
    auto* zone = Area<KillZone>({0, -3}, {6, 2});
    zone->soundName = "pick";
    zone->volume = 0.3f;
    // First a crate that is no listener, then a hero.
    eng::GameObject* crate = world().CreateObject("Crate");
    crate->transform().SetPosition(eng::Vec2{-1, 0});
    crate->AddComponent<eng::Rigidbody2D>();
    crate->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    const std::int64_t before = Sounds();
    Frames(Seconds(1));
    EXPECT_TRUE(zone->played);
    game::PlayerController* hero = Hero({1, 0});
    Frames(Seconds(1));
    EXPECT_FALSE(hero->Player()->IsAlive());
    // The zone's sound once, for the crate; the hero's fall adds only his own "hero-down".
    int zoneSounds = 0, heroDown = 0;
    for (const SoundPlayed& s : SoundsPlayed()) {
        zoneSounds += s.name.ends_with("Sounds/pick") ? 1 : 0;
        heroDown += s.name.ends_with("Sounds/hero-down") ? 1 : 0;
    }
    EXPECT_EQ(zoneSounds, 1);
    EXPECT_EQ(heroDown, 1);
    EXPECT_EQ(Sounds(), before + 2);
}

} // namespace
