// A medal fetched by Marvik's clone counts like any other and reaches "CLONE_PICK_MEDAL"; one taken by a
// character reaches nothing. The level is started through the game, so the achievement has a record to go to.
#include "CharacterStandIn.h"

#include "game/level/LevelFlowFixture.h"
#include "game/objects/Medal.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using game::Medal;

// Stands in for the abilities' clone until it exists; the medal knows the clone only by this name.
struct CloneStandIn : eng::Component {
    static void Describe(eng::TypeBuilder<CloneStandIn>&) {}
};

class CloneMedalTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        if (!eng::TypeRegistry::Find(Medal::CLONE_TYPE))
            eng::TypeRegistry::RegisterComponent<CloneStandIn>(Medal::CLONE_TYPE);
        WriteLevelTemplate("level-a", "LevelController", "",
                           R"({"name": "Medal 1", "components": [{"type": "Medal"}]},
                              {"name": "Medal 2", "components": [{"type": "Medal"}]})");
    }
    eng::Collider2D* Taker(const std::string& name, bool isClone) {
        eng::GameObject* o = engine->world().CreateObject(name);
        o->AddComponent<CharacterStandIn>();
        if (isClone) o->AddComponent(Medal::CLONE_TYPE);
        return o->AddComponent<eng::BoxCollider2D>();
    }
    void Take(const std::string& medal, eng::Collider2D* taker) {
        eng::Transform* t = game::LevelController::Instance()->transform().Find(medal);
        ASSERT_NE(t, nullptr);
        t->gameObject()->GetComponent<Medal>()->OnTriggerEnter2D(taker);
        Frames(1);
    }
};

TEST_F(CloneMedalTest, AMedalFetchedByTheCloneCountsAndReachesItsAchievement) {
    game::LevelController* level = Play("level-a");
    ASSERT_NE(level, nullptr);
    Take("Medal 1", Taker("Marvik", false));
    EXPECT_EQ(level->medals, 1);
    EXPECT_FALSE(Reached(Medal::ACHIEVEMENT_CLONE)) << "a character's medal reaches nothing";
    Take("Medal 2", Taker("Clone", true));
    EXPECT_EQ(level->medals, 2) << "the clone's medal counts like any other";
    EXPECT_TRUE(Reached(Medal::ACHIEVEMENT_CLONE));
}

} // namespace
