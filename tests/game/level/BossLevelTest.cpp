// Boss fights: the boss's hit points take the medal counter's place on the display, the boss's record is made
// once whoever starts first, and the boss's death completes the level; the HerMajor fight shows his icon.
#include "game/level/LevelFlowFixture.h"

#include "game/actors/Enemy.h"
#include "game/actors/IEnemyOwner.h"
#include "game/core/DamagerEnemySO.h"
#include "game/level/BossLevelController.h"
#include "game/ui/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <memory>

namespace {

using game::LevelController;

// A boss that, like the enemies, makes its record on its first frame unless someone made it already.
class TestBoss : public eng::Component, public game::IEnemyOwner {
public:
    // Both statics outlive a single test and its engine, so SetUp has to clear them or the counts
    // of an earlier test would leak into the next.
    static inline int created = 0;
    static inline bool hadRecordAtStart = false;

    static void Describe(eng::TypeBuilder<TestBoss>&) {}
    game::Enemy* EnemyRecord() override { return record.get(); }
    // The early return lets the level and the boss's own Start both call this in either order: the
    // first call makes the record, a later one leaves it and its hit points alone. The counter
    // goes up past the guard, so it counts records made and not calls.
    void CreateEnemy() override {
        if (record) return;
        game::DamagerEnemySO so;
        so.hp = 40;
        record = std::make_unique<game::Enemy>(so);
        ++created;
    }

protected:
    void Start() override {
        // Read before CreateEnemy below, otherwise it would be true whoever made the record.
        hadRecordAtStart = record != nullptr;
        CreateEnemy();
    }

private:
    std::unique_ptr<game::Enemy> record;
};

class BossLevelTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        eng::TypeRegistry::RegisterComponent<TestBoss>("TestBoss");
        TestBoss::created = 0;
        TestBoss::hadRecordAtStart = false;
        WriteSceneWithDisplay();
        // The two levels differ in nothing but their controller, so the HerMajor fight can be
        // compared with the plain boss fight on the same data.
        for (const char* controller : {"BossLevelController", "HerMajorLevelController"}) {
            std::string name = std::string("level-") + controller;
            root.Write("SO/Levels/" + name + ".json",
                       R"({"isBoss": true, "nextLevel": "SO/Levels/level-a"})");
            WriteLevelTemplate(name, controller, R"(, "boss": "Boss")",
                               R"({"name": "Boss", "components": [{"type": "TestBoss"}]})");
        }
        // Serves twice: it is the next level of both fights above, and, having no boss field, it
        // is the level that names no boss.
        WriteLevelTemplate("level-a", "BossLevelController");
    }
    // Valid only while a level with a TestBoss is running and the record exists, because neither
    // pointer is checked.
    game::Enemy& BossRecord() { return *engine->world().FindObjectOfType<TestBoss>()->EnemyRecord(); }
};

TEST_F(BossLevelTest, TheBossBarTakesTheMedalCountersPlace) {
    ASSERT_NE(Play("level-BossLevelController"), nullptr);
    EXPECT_TRUE(Display("Gameplay/Boss")->ActiveSelf());
    EXPECT_FALSE(Display("Gameplay/Medals")->ActiveSelf());
    EXPECT_EQ(TestBoss::created, 1);
    EXPECT_TRUE(TestBoss::hadRecordAtStart) << "the level made the record before the boss's first frame";
    game::Enemy& boss = BossRecord();
    ASSERT_NE(boss.UIHPBar(), nullptr);
    EXPECT_EQ(boss.UIHPBar(), game::UIController::instance()->BossDisplay().Get());
    boss.Hit(10);
    // The record starts with 40 hit points, so a hit of 10 leaves 30 / 40 = 0.75 of the bar.
    EXPECT_FLOAT_EQ(Display("Gameplay/Boss/Bar")->GetComponent<game::ProgressBar>()->value, 0.75f);
}

TEST_F(BossLevelTest, TheBossesDeathCompletesTheLevelButNotAfterTheCharactersDeath) {
    for (bool characterDiedFirst : {false, true}) {
        SCOPED_TRACE(characterDiedFirst ? "the character died first" : "the boss died");
        LevelController* level = Play("level-BossLevelController");
        if (characterDiedFirst) level->Player_OnDie();
        BossRecord().Die();
        // True in both passes, since the character's death ends the attempt as well. What tells a
        // win from a loss is the two lines below: a medal result of 0 or more on the display, and
        // the level marked as passed in the record.
        EXPECT_TRUE(level->isAlreadyComplete);
        EXPECT_EQ(game::UIController::instance()->ResultMedals() >= 0, !characterDiedFirst);
        EXPECT_EQ(Record().GetLevel("level-BossLevelController")->passed, !characterDiedFirst);
        // Each pass boots its own engine, so the first pass's result and passed level cannot show
        // up in the second.
        EndEngine();
    }
}

TEST_F(BossLevelTest, TheHerMajorFightShowsHisIcon) {
    Play("level-HerMajorLevelController");
    EXPECT_EQ(Display("Gameplay/Boss/Icon")->GetComponent<eng::Image>()->sprite, "icon-hermajor");
    EXPECT_TRUE(Display("Gameplay/Boss")->ActiveSelf()) << "and is a boss level like the others";
}

TEST_F(BossLevelTest, ABossLevelNamingNoBossIsAnErrorNotACrash) {
    eng::LogCapture log;
    LevelController* level = Play("level-a");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "level-a names no boss"));
    // With no boss there is no death to end the level, so the emblem has to remain a way to finish
    // it.
    level->TakeGerb();
    EXPECT_TRUE(level->isAlreadyComplete) << "the emblem still completes it";
}

} // namespace
