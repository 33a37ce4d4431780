#pragma once
// An engine over a resource root of the test's own with three small language tables, the language state
// cleared around each case, and the device's locale set through LC_ALL (restored afterwards).

#include "support/TempDir.h"

#include "game/lang/Lang.h"
#include "game/run/RunHooks.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : variable(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous)
            setenv(variable, previous->c_str(), 1);
        else
            unsetenv(variable);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* variable;
    std::optional<std::string> previous;
};

class LangTest : public ::testing::Test {
protected:
    static constexpr const char* ENGLISH_TABLE =
        R"({"language-current": "English", "menu-play": "Play", "empty": "",
            "shop-confirm": "(price) medals? Yes, (price) medals."})";
    static constexpr const char* RUSSIAN_TABLE =
        R"({"language-current": "Русский", "menu-play": "Играть", "empty": ""})";
    static constexpr const char* UKRAINIAN_TABLE =
        R"({"language-current": "Українська", "menu-play": "Грати", "empty": ""})";

    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        game::RegisterGameTypes();
        WriteTable("English", ENGLISH_TABLE);
        WriteTable("Russian", RUSSIAN_TABLE);
        WriteTable("Ukrainian", UKRAINIAN_TABLE);
        root.Write("Scenes/MainMenu.json", R"({"objects": []})");
    }
    void TearDown() override {
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    void WriteTable(const std::string& language, const std::string& text) {
        root.Write("locales/" + language + ".json", text);
    }
    void RemoveTable(const std::string& language) {
        std::filesystem::remove(root.Path() / "locales" / (language + ".json"));
    }
    // A start of the game: a new engine over the same folders, with a run state of its own.
    void MakeEngine() {
        eng::EngineConfig cfg;
        cfg.assetsRoot = root.Path();
        engine.reset();
        engine = std::make_unique<eng::Engine>(cfg);
        NewRun();
    }
    // The next start of the game on the same engine and store: nothing of the run before is kept.
    void NewRun() {
        context = std::make_unique<game::GameContext>();
        game::Attach(*context, engine->world());
    }
    eng::Store& store() { return engine->store(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }

    TempDir root;
    std::unique_ptr<game::GameContext> context; // outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
    // The device speaks English unless a case says otherwise; LC_ALL wins over every other locale variable.
    ScopedEnv englishDevice{"LC_ALL", "en_US.UTF-8"};
};
