// The scenes the chain's levels place: the two walk-in scenes start once, on a hero, and complete the level;
// the bunker's snow is gone two seconds after it begins and never below zero; Zemfor's holds the lava back,
// gives the level its camera size back, and does not play again after a restart once its first dialog began.

#include "game/level/LevelFlowFixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/cutscenes/CutsceneState.h"
#include "game/level/CameraController.h"
#include "game/story/CutsceneScenes.h"

namespace {

using game::InputController;

// Stand in for the rising lava and the snow effect: the scenes find them by their types' names.
class StandInLava : public eng::Component {
public:
    static void Describe(eng::TypeBuilder<StandInLava>&) {}
};
class StandInSnow : public eng::Component {
public:
    static void Describe(eng::TypeBuilder<StandInSnow>&) {}
};

class LevelScenesTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        eng::RegisterAnimTypes();
        eng::RegisterPhysicsTypes();
        eng::TypeRegistry::RegisterComponent<StandInLava>("StandInLava");
        eng::TypeRegistry::RegisterComponent<StandInSnow>("StandInSnow");
        WriteScene("Game", R"({"name": "UI", "components": [{"type": "UIController"}]},
            {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 5.625},
                                              {"type": "CameraController", "speed": 0}],
             "children": [{"name": "Snow", "components": [{"type": "ParticleSystem"}, {"type": "SpriteRenderer"}]}]})");
    }
    // level-a holds a hero with a body and the scene `type` (with `fields`, JSON members to add) with its
    // camera, and `extra` (JSON nodes to add).
    void PlaceScene(const std::string& type, const std::string& fields = "", const std::string& extra = "") {
        const std::string cam = type == "CutsceneZemfor" ? "" : R"(, "cam": "Scene/Cam")";
        WriteLevelTemplate("level-a", "LevelController", "",
                           R"({"name": "Hero", "tag": "Player", "components": [{"type": "BoxCollider2D"}]},
                              {"name": "Scene", "components": [{"type": "Animator"}, {"type": ")" +
                               type + "\"" + cam + fields + R"(}],
                               "children": [{"name": "Cam", "components": [
                                   {"type": "Camera", "orthographicSize": 4},
                                   {"type": "CutsceneCameraController"}]}]})" +
                               extra);
    }
    eng::GameObject* Object(const std::string& path) {
        game::LevelController* level = game::LevelController::Instance();
        eng::Transform* t = level ? level->gameObject()->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    template <class T> T* Scene() {
        eng::GameObject* o = Object("Scene");
        return o ? o->GetComponent<T>() : nullptr;
    }
    eng::Collider2D* Hero() { return Object("Hero")->GetComponent<eng::Collider2D>(); }
    // The choice over: the game runs, so scaled time passes.
    game::LevelController* PlayInProgress() {
        game::LevelController* level = Play("level-a");
        level->PlayerSpawner()->OnCharSelected();
        Frames(1);
        return level;
    }
    static std::string Listener() { return InputController::State().listener; }
    eng::Camera* GameCamera() {
        return game::CameraController::instanse()->gameObject()->GetComponent<eng::Camera>();
    }
};

TEST_F(LevelScenesTest, AWalkInSceneStartsOnceOnAHeroAndCompletesTheLevel) {
    for (const char* type : {"CutsceneBunker", "CutsceneDrubek"}) {
        PlaceScene(type);
        game::LevelController* level = PlayInProgress();
        auto* scene = Scene<game::CutsceneWalkIn>();
        ASSERT_NE(scene, nullptr) << type;
        ASSERT_NE(scene->cam.Get(), nullptr) << type;
        EXPECT_FALSE(scene->cam->Enabled()) << type << ": the camera waits for the scene";
        EXPECT_FALSE(scene->inProgress) << type << " starts by itself";

        scene->OnTriggerEnter2D(Object("Scene")->GetComponent<eng::Collider2D>()); // not a hero: ignored
        EXPECT_FALSE(scene->inProgress) << type;
        scene->OnTriggerEnter2D(Hero());
        Frames(1);
        EXPECT_TRUE(scene->inProgress) << type;
        EXPECT_FALSE(Object("Hero")->ActiveSelf()) << type;
        EXPECT_TRUE(scene->cam->Enabled()) << type;
        EXPECT_EQ(Listener(), "null") << type;
        EXPECT_EQ(game::CameraController::instanse()->Target(), nullptr)
            << type << ": the view stops following";

        eng::SendOp(scene->gameObject(), "OnFinish");
        EXPECT_TRUE(level->isAlreadyComplete) << type << ": the scene ends the level";
        Frames(1);
        if (auto* still = Scene<game::CutsceneWalkIn>()) {
            // Drubek's scene stays; the hero it switches on again is still inside its area.
            still->OnTriggerEnter2D(Hero());
            Frames(1);
            EXPECT_FALSE(still->inProgress) << type << " started again over the completion";
        }
        EXPECT_TRUE(Object("Hero")->ActiveSelf()) << type;
    }
}

TEST_F(LevelScenesTest, TheBunkerSceneFadesTheSnowOutInTwoSecondsAndStopsAtZero) {
    // The snow effect found by its type anywhere in the level; without one, a particle system under the
    // camera.
    PlaceScene(
        "CutsceneBunker", R"(, "snowType": "StandInSnow")",
        R"(, {"name": "SnowFall", "components": [{"type": "StandInSnow"}, {"type": "SpriteRenderer"}]})");
    PlayInProgress();
    auto* scene = Scene<game::CutsceneBunker>();
    ASSERT_NE(scene, nullptr);
    scene->OnTriggerEnter2D(Hero());
    ASSERT_NE(scene->snowRenderer.Get(), nullptr);
    EXPECT_EQ(scene->snowRenderer->gameObject()->Name(), "SnowFall") << "the snow is found by its type";
    Frames(60);
    EXPECT_NEAR(scene->snowRenderer->GetColor().a, 0.5f, 0.02f) << "half gone after a second";
    Frames(70);
    EXPECT_EQ(scene->snowRenderer->GetColor().a, 0.0f) << "gone after two, and not below zero";
}

TEST_F(LevelScenesTest, ALevelWithoutTheSnowEffectHasTheParticlesUnderTheCameraFaded) {
    PlaceScene("CutsceneBunker");
    PlayInProgress();
    auto* scene = Scene<game::CutsceneBunker>();
    ASSERT_NE(scene, nullptr);
    scene->OnTriggerEnter2D(Hero());
    ASSERT_NE(scene->snow.Get(), nullptr) << "the particle system under the camera";
    Frames(130);
    EXPECT_EQ(scene->snow->StartColor().a, 0.0f);
    EXPECT_EQ(scene->snowRenderer->GetColor().a, 0.0f);
}

TEST_F(LevelScenesTest, ZemforsSceneHoldsTheLavaBackAndGivesTheLevelItsCameraSizeBack) {
    PlaceScene("CutsceneZemfor", R"(, "lavaType": "StandInLava")",
               R"(, {"name": "Lava", "components": [{"type": "StandInLava"}]})");
    PlayInProgress();
    auto* scene = Scene<game::CutsceneZemfor>();
    ASSERT_NE(scene, nullptr);
    eng::Component* lava = Object("Lava")->GetComponent<StandInLava>();
    EXPECT_FALSE(lava->Enabled()) << "the lava waits for the scene";
    EXPECT_TRUE(scene->inProgress);
    EXPECT_NEAR(GameCamera()->OrthographicSize(), 4.0f, 1e-4f) << "the scene's camera sets the view";

    eng::SendOp(scene->gameObject(), "OnDialog1Start"); // refused (no display template): on to its end
    eng::SendOp(scene->gameObject(), "OnFinish");
    Frames(1);
    EXPECT_TRUE(lava->Enabled());
    EXPECT_FLOAT_EQ(GameCamera()->OrthographicSize(), 5.625f) << "the level's own size, not the scene's";
    EXPECT_EQ(Object("Scene"), nullptr);
    EXPECT_EQ(Listener(), "player");

    game::Game::Instance()->RestartLevel();
    Frames(3);
    EXPECT_EQ(Object("Scene"), nullptr) << "a restart after its first dialog began skips it";
    EXPECT_TRUE(Object("Lava")->GetComponent<StandInLava>()->Enabled()) << "and the lava runs from the start";
}

TEST_F(LevelScenesTest, ZemforsSceneWithoutALavaLevelIsAnErrorNotACrash) {
    PlaceScene("CutsceneZemfor");
    PlayInProgress();
    auto* scene = Scene<game::CutsceneZemfor>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->inProgress);
    eng::SendOp(scene->gameObject(), "OnFinish");
    Frames(1);
    EXPECT_EQ(Object("Scene"), nullptr);
}

} // namespace
