#pragma once
// A fresh engine per test over a resource root of the test's own, with the game's types registered, and
// helpers that write the few descriptors and scenes a case needs.

#include "support/TempDir.h"

#include "game/core/Game.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        game::RegisterGameTypes();
    }
    void TearDown() override {
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    // The engine over `root`; `dataDir` empty keeps the store in memory.
    void MakeEngine(const std::filesystem::path& dataDir = {}) {
        eng::EngineConfig cfg;
        cfg.assetsRoot = root.Path();
        cfg.dataDir = dataDir;
        engine.reset(); // the old engine goes first: it unbinds the clock as it leaves
        engine = std::make_unique<eng::Engine>(cfg);
        game::Attach(context, engine->world());
    }
    eng::World& world() { return engine->world(); }
    eng::SceneManager& scenes() { return engine->scenes(); }
    eng::Resources& resources() { return engine->resources(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }

    void Write(const std::string& relative, const std::string& text) { root.Write(relative, text); }
    // A level descriptor under SO/Levels; `next` is the next level's name, empty for none.
    void WriteLevel(const std::string& name, const std::string& next = "", int medals = 10) {
        std::string nextField = next.empty() ? "" : ", \"nextLevel\": \"SO/Levels/" + next + "\"";
        Write("SO/Levels/" + name + ".json", "{\"medals\": " + std::to_string(medals) + nextField + "}");
    }
    // Levels chained in the order given.
    void WriteChain(const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i)
            WriteLevel(names[i], i + 1 < names.size() ? names[i + 1] : "");
    }
    void WritePlayers(const std::vector<std::string>& names) {
        for (auto& n : names)
            Write("SO/Players/" + n + ".json", "{\"hp\": 30}");
    }
    void WriteScene(const std::string& name, const std::string& objects) {
        Write("Scenes/" + name + ".json", "{\"objects\": [" + objects + "]}");
    }
    // The start scene with one game object whose chain begins at `firstLevel` (none when empty), plus the
    // scenes the flow goes to.
    void WriteFlowScenes(const std::string& firstLevel) {
        std::string field = firstLevel.empty() ? "" : ", \"firstLevel\": \"SO/Levels/" + firstLevel + "\"";
        WriteScene("Start", "{\"name\": \"Game\", \"components\": [{\"type\": \"Game\"" + field + "}]}");
        WriteScene("MainMenu", "");
        WriteScene("Game", "");
    }
    // Loads the start scene and runs its first frame: the game object has started up.
    game::Game* Boot() {
        if (!engine) MakeEngine();
        EXPECT_TRUE(scenes().LoadNow("Start"));
        Frames(1);
        return game::Game::Instance();
    }
    std::shared_ptr<game::LevelSO> Level(const std::string& name) {
        return resources().Load<game::LevelSO>("SO/Levels/" + name);
    }
    std::string ActiveScene() { return scenes().ActiveSceneName(); }

    TempDir root;
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
};
