#pragma once
// A booted game over a resource root of the test's own, with the achievement descriptors a case needs, a
// recording online service that can fail sign-in, and the achievements' static state cleared around each
// case.

#include "support/TempDir.h"

#include "game/achievements/AchievementController.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/IPlayGamesPlatform.h"
#include "game/core/Game.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The 29 keys besides "PLATINA".
inline const std::vector<std::string>& OtherKeys() {
    // The strings are also descriptor file names and lookup keys for the service identifiers, so
    // their spelling must match exactly. Tests rely on the count, 29 plus "PLATINA" making 30, and
    // reach the keys in this order, with the last entry completing the set.
    static const std::vector<std::string> keys = {"10_MEDALS_IN_LEVEL",
                                                  "QUINBIT",
                                                  "ALIVE_CLONE_DEAD_MARVIK",
                                                  "CLONE_DOUBLE_KILL",
                                                  "CLONE_PICK_MEDAL",
                                                  "COLLECT_ALL_MEDALS",
                                                  "DEFEAT_HANS_MARVIK",
                                                  "DEFEAT_HANS_GORVAN",
                                                  "DEFEAT_BRANDOLF_DRUBEK",
                                                  "DEFEAT_BRANDOLF_MARVIK",
                                                  "DEFEAT_BRANDOLF_GORVAN",
                                                  "DEFEAT_ZEMFOR_DRUBEK",
                                                  "DEFEAT_ZEMFOR_MARVIK",
                                                  "DEFEAT_ZEMFOR_GORVAN",
                                                  "DRUBEK_FLIP",
                                                  "DRUBEK_SLEEP_LONG",
                                                  "DRUBEK_NOT_USE_ABILITY",
                                                  "MARVIK_NOT_USE_ABILITY",
                                                  "GORVAN_NOT_USE_ABILITY",
                                                  "PASS_ALL_LEVELS",
                                                  "PASS_GAME",
                                                  "GORVAN_FAST_SHOOT",
                                                  "GORVAN_SNIPER",
                                                  "GORVANNI",
                                                  "TROLLED",
                                                  "UPGRAGE_DRUBEK_MAX",
                                                  "UPGRAGE_MARVIK_MAX",
                                                  "UPGRAGE_GORVAN_MAX",
                                                  "UPGRAGE_ALL_MAX"};
    return keys;
}

// Answers only when the test says so, as the real service answers later over the network.
class FakePlayGames : public game::IPlayGamesPlatform {
public:
    // Method names in call order. ReportProgress is left out and shows up in the next list
    // instead.
    std::vector<std::string> calls;
    std::vector<std::string> reported; // identifiers reported at 100 percent
    // Set while a sign-in waits for its answer, null otherwise.
    std::function<void(bool)> pendingSignIn;
    // The test calls this itself with the list it wants the service to return.
    std::function<void(const std::vector<game::PlayGamesAchievement>&)> pendingLoad;

    void Initialize() override { calls.push_back("Initialize"); }
    void Activate() override { calls.push_back("Activate"); }
    void Authenticate(std::function<void(bool)> cb) override {
        calls.push_back("Authenticate");
        pendingSignIn = std::move(cb);
    }
    void LoadAchievements(std::function<void(const std::vector<game::PlayGamesAchievement>&)> cb) override {
        calls.push_back("LoadAchievements");
        pendingLoad = std::move(cb);
    }
    // Unlike sign-in and loading, this answers at once and with success. Progress other than
    // exactly 100 is accepted but not listed.
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> cb) override {
        if (progress == 100.0) reported.push_back(id);
        cb(true);
    }
    // The callback is moved out and the member cleared before the call, because a failed sign-in
    // may ask again from inside the callback and store a new one here. Clearing afterwards would
    // wipe that retry. With no sign-in waiting, calling the empty function throws.
    void AnswerSignIn(bool success) {
        auto cb = std::move(pendingSignIn);
        pendingSignIn = nullptr;
        cb(success);
    }
};

// Records what reaches the backend, and can claim keys as achieved on the platform.
class RecordingBackend : public game::IAchievementController {
public:
    // Not owned: it points at the fixture's list, which has to outlive this backend.
    std::vector<std::string>* unlocked;
    // Filled by the test alone. Unlocking a key does not add it here, so what was sent and what
    // the platform claims to know stay separate.
    std::vector<std::string> achieved;
    explicit RecordingBackend(std::vector<std::string>* out) : unlocked(out) {}
    void UnlockAchievement(const std::string& sku) override { unlocked->push_back(sku); }
    bool IsAchievementAchieved(const std::string& sku) override {
        return std::find(achieved.begin(), achieved.end(), sku) != achieved.end();
    }
};

class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        game::RegisterGameTypes();
        root.Write("Scenes/Start.json",
                   R"({"objects": [{"name": "Game", "components": [{"type": "Game"}]}]})");
        root.Write("Scenes/MainMenu.json", R"({"objects": []})");
        root.Write("Scenes/Game.json", R"({"objects": []})");
        for (auto& k : OtherKeys())
            WriteDescriptor(k);
        WriteDescriptor("PLATINA");
    }
    void TearDown() override {
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }
    void WriteDescriptor(const std::string& key) {
        root.Write("SO/Achievement/" + key + ".json", R"({"image": "UI/Achievements#)" + key + R"("})");
    }
    void MakeEngine() {
        eng::EngineConfig cfg;
        cfg.assetsRoot = root.Path();
        cfg.dataDir = dataDir.Path(); // a real file, so that flushing is seen
        engine.reset();
        engine = std::make_unique<eng::Engine>(cfg);
        NewRun();
    }
    // A start of the game on this engine: a run state of its own, nothing reached in memory yet.
    void NewRun() {
        context = std::make_unique<game::GameContext>();
        game::Attach(*context, engine->world());
    }
    // Each case of a table starts with nothing reached: the stored list goes, and the run's copy of it.
    void ForgetReached() {
        game::AchievementsSave::Delete();
        context->achievements.save.reset();
    }
    // The game object started up, with slot 0 loaded when asked.
    game::Game* Boot(bool withSlot = true) {
        if (!engine) MakeEngine();
        EXPECT_TRUE(engine->scenes().LoadNow("Start"));
        engine->RunFrame();
        game::Game* g = game::Game::Instance();
        if (g && withSlot) g->PlayerData().NewGame(0);
        return g;
    }
    // Replaces the backend the controller chose by one that records.
    RecordingBackend& UseRecordingBackend() {
        auto backend = std::make_unique<RecordingBackend>(&unlocked);
        RecordingBackend& ref = *backend;
        game::AchievementController::Init(std::move(backend));
        return ref;
    }
    eng::Store& store() { return engine->store(); }

    std::vector<std::string> unlocked;
    TempDir root;
    TempDir dataDir;
    std::unique_ptr<game::GameContext> context; // outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
};
