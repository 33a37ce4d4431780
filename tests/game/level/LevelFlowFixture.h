#pragma once
// The whole way into a level over a resource root of the test's own: a start scene with the game object, the
// "Game" scene with the display and the camera, two chained levels ("level-a", then the chain's last
// "level-b") whose templates hold the controller and a spawn point, and the three heroes as bare controllers.
// The store stays in memory, so records and achievements live only as long as the test.

#include "game/achievements/Achievements.h"
#include "game/core/Game.h"
#include "game/input/InputController.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"
#include "game/run/RunHooks.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"
#include "support/InputFrameStep.h"
#include "support/TempDir.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class LevelFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        eng::RegisterRenderTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        game::Bind(context); // the run's state is there before the first engine: Play asks for the game first
        for (const char* name : {"Marvik", "Gorvan", "Drubek"}) {
            root.Write(std::string("SO/Players/") + name + ".json", "{\"hp\": 30}");
            root.Write(
                std::string("Characters/") + name + ".json",
                std::string("{\"name\": \"") + name +
                    "\", \"components\": [{\"type\": \"PlayerController\", \"playerSO\": \"SO/Players/" +
                    name + "\"}]}");
        }
        root.Write("Characters/ChangeCharMarker.json",
                   R"({"name": "ChangeCharMarker", "components": [{"type": "ChangeMarker"}]})");
        WriteLevel("level-a", "level-b");
        WriteLevel("level-b", "");
        WriteScene("Start",
                   R"({"name": "Game", "components": [{"type": "Game", "firstLevel": "SO/Levels/level-a"}]},
                              {"name": "Start", "components": [{"type": "StartSceneController"}]})");
        WriteScene("MainMenu", "");
        WriteScene("Game", R"({"name": "UI", "components": [{"type": "UIController"}]},
                             {"name": "Camera", "components": [{"type": "CameraController", "speed": 0}]})");
    }
    void TearDown() override {
        EndEngine();
        eng::Log::SetEchoToStderr(true);
    }

    void WriteScene(const std::string& name, const std::string& objects) {
        root.Write("Scenes/" + name + ".json", "{\"objects\": [" + objects + "]}");
    }
    // A level descriptor and its template: the controller on the root, a spawn point at (2, 1). `characters`
    // is the descriptor's JSON list, empty for the default of all three.
    void WriteLevel(const std::string& name, const std::string& next, const std::string& characters = "") {
        std::string nextField = next.empty() ? "" : ", \"nextLevel\": \"SO/Levels/" + next + "\"";
        std::string charactersField = characters.empty() ? "" : ", \"characters\": " + characters;
        root.Write("SO/Levels/" + name + ".json", "{\"medals\": 10" + nextField + charactersField + "}");
        WriteLevelTemplate(name, "LevelController");
    }
    // The level's template: `controller` with the level's descriptor (and `fields`, JSON members to add) on
    // the root, the spawn point and `children` (JSON nodes to add) below it.
    void WriteLevelTemplate(const std::string& name, const std::string& controller,
                            const std::string& fields = "", const std::string& children = "") {
        root.Write("Levels/" + name + ".json",
                   "{\"name\": \"" + name + "\", \"components\": [{\"type\": \"" + controller +
                       "\", \"LevelSO\": \"SO/Levels/" + name + "\"" + fields +
                       "}], \"children\": [{\"name\": \"Spawn\", \"position\": [2, 1, 0]}" +
                       (children.empty() ? "" : ", " + children) + "]}");
    }

    // The "Game" scene with a display that has a gameplay panel: the player's panel (hit-point bar and icon),
    // the boss's panel (hidden) and the medal counter.
    void WriteSceneWithDisplay() {
        WriteScene("Game", R"({"name": "UI", "components": [{"type": "UIController", "gameplay": "Gameplay"}],
            "children": [{"name": "Gameplay",
                "components": [{"type": "GameplayUI", "uIPlayer": "Gameplay/Player", "uIBoss": "Gameplay/Boss",
                                "uIMedals": "Gameplay/Medals"}],
                "children": [
                    {"name": "Player",
                     "components": [{"type": "UIPlayer", "hpBar": "Gameplay/Player/HP",
                                     "iconImage": "Gameplay/Player/Icon",
                                     "icons": ["icon-marvik", "icon-gorvan", "icon-drubek"]}],
                     "children": [{"name": "HP", "components": [{"type": "ProgressBar",
                                                                 "bar": "Gameplay/Player/HP/Frame"}],
                                   "children": [{"name": "Frame", "components": [{"type": "RectTransform"},
                                                                                 {"type": "Image"}]}]},
                                  {"name": "Icon", "components": [{"type": "Image"}]}]},
                    {"name": "Boss", "active": false,
                     "components": [{"type": "UIBoss", "hpBar": "Gameplay/Boss/Bar", "iconImage": "Gameplay/Boss/Icon",
                                     "icons": ["icon-hermajor", "icon-brandolf", "icon-zemfor"]}],
                     "children": [{"name": "Bar", "components": [{"type": "ProgressBar"}]},
                                  {"name": "Icon", "components": [{"type": "Image"}]}]},
                    {"name": "Medals", "components": [{"type": "UIMedals"}]}]}]},
            {"name": "Camera", "components": [{"type": "CameraController", "speed": 0}]})");
    }
    eng::GameObject* Display(const std::string& path) {
        eng::Transform* t = engine->world().Find("UI")->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }

    // The start scene and its first frame: the game object has started up.
    game::Game* Boot() {
        eng::EngineConfig cfg;
        cfg.assetsRoot = root.Path();
        EndEngine();
        engine = std::make_unique<eng::Engine>(cfg);
        game::Attach(context, engine->world());
        input = std::make_unique<eng::InputSystem>(*engine);
        frameStart = std::make_unique<InputFrameStep>(*input);
        engine->AddSystem(frameStart.get());
        EXPECT_TRUE(engine->scenes().LoadNow("Start"));
        Frames(1);
        return game::Game::Instance();
    }
    // A new record in slot 0 and the level started through the game, up to its first frame of play.
    game::LevelController* Play(const std::string& level) {
        game::Game* game = game::Game::Instance() ? game::Game::Instance() : Boot();
        game->PlayerData().NewGame(0);
        game->StartLevel(Level(level));
        Frames(3);
        return game::LevelController::Instance();
    }
    std::shared_ptr<game::LevelSO> Level(const std::string& name) {
        return engine->resources().Load<game::LevelSO>("SO/Levels/" + name);
    }
    game::SaveData& Record() { return *game::Game::Instance()->PlayerData().SaveData(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }
    static bool Reached(const std::string& key) { return game::Achievements::achSave().Contains(key); }
    void EndEngine() {
        // The systems go before their engine.
        frameStart.reset();
        input.reset();
        engine.reset();
        game::Bind(context); // the run outlives its engine: the static facades read its parts alone
    }

    // Queued now, seen by the next frame, as the platform loop hands events over.
    void Event(const SDL_Event& e) { input->HandleEvent(e); }

    TempDir root;
    std::unique_ptr<eng::InputSystem> input;
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;

private:
    std::unique_ptr<InputFrameStep> frameStart;
};
