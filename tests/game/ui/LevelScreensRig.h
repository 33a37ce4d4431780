#pragma once
// The level screens in the game's own flow, over a resource root of the test's own: a start scene with the
// game object, a "Game" scene whose in-level display nests the real pause, completion and failed-attempt
// templates (copied from the built resources), and a chain of two small levels plus a boss level and a
// five-medal level. The game object steps the input facade, as the game's does. Frames begin by handing the
// test's key events to the input system, as the platform loop does. The language tables hold texts of the
// test's own, so a wrong key or a placeholder left unfilled shows. Sound is silent, but its start log tells
// which of the menu sounds played.

#include "engine/input/InputTestEvents.h"
#include "support/InputFrameStep.h"
#include "support/TempDir.h"

#include "game/core/Game.h"
#include "game/input/InputController.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"
#include "game/ui/FailedAttemptUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/PauseMenuUI.h"
#include "game/ui/UIController.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace level_screens_rig {

// Which of the two runs first within a frame: the display's pause menu or the level controller.
enum class Order { MENU_FIRST, LEVEL_FIRST };

// The screens' buttons below each screen's object, as their templates lay them out.
constexpr const char* RESUME_BUTTON = "Panel/Resume";
constexpr const char* RESTART_BUTTON = "Panel/Restart";
constexpr const char* SHOP_BUTTON = "Panel/Shop";
constexpr const char* MAIN_MENU_BUTTON = "Panel/Main Menu";
constexpr const char* QUIT_BUTTON = "Panel/Quit";
constexpr const char* NEXT_BUTTON = "Panel/Next";
constexpr const char* RETRY_BUTTON = "Panel/Retry";

// A menu button's selection sound, as the sound log names it.
constexpr const char* SELECT_SOUND = "Audio/Sounds/tech1";

class LevelScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(getenv("SCREENS_LOG") != nullptr);
        eng::RegisterPhysicsTypes();
        eng::RegisterRenderTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        for (const char* screen : {"UI/Pause Menu", "UI/Level Complete", "UI/Failed Attempt"})
            CopyBuilt(std::string(screen) + ".json");
        CopyBuilt("Scenes/Shop.json");
        for (const char* sound : {"tech1", "tech2", "win"})
            CopyBuilt(std::string("Audio/Sounds/") + sound + ".wav");
        WriteContent();
    }
    void TearDown() override {
        step.reset();
        audio.reset();
        input.reset();
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    // Starts the run in the start scene; with LEVEL_FIRST the level sits in the "Game" scene ahead of the
    // display, otherwise the game object loads it after the scene's own objects, as in the game.
    game::Game* Boot(Order order = Order::MENU_FIRST) {
        WriteGameScene(order);
        // The old run goes first, its systems before its engine.
        step.reset();
        audio.reset();
        input.reset();
        engine.reset();
        eng::EngineConfig config;
        config.assetsRoot = root.Path();
        engine = std::make_unique<eng::Engine>(config);
        game::Attach(context, engine->world());
        input = std::make_unique<eng::InputSystem>(*engine);
        step = std::make_unique<InputFrameStep>(*input, true);
        engine->AddSystem(step.get());
        eng::AudioSettings sound;
        sound.mode = eng::AudioMode::Silent;
        audio = std::make_unique<eng::AudioSystem>(*engine, sound);
        engine->AddSystem(audio.get());
        audioLog = (root.Path() / ("audio-" + std::to_string(++boots) + ".log")).string();
        audio->SetAudioLog(audioLog);
        soundsTaken = 0;
        EXPECT_TRUE(engine->scenes().LoadNow("Start"));
        Frames(1);
        return game::Game::Instance();
    }
    // A new game in slot 0 at the chain's first level, with the character chosen: play has begun.
    void PlayFirstLevel() {
        game::Game::Instance()->StartNewGame(0);
        WaitForLevel();
    }
    void PlayLevel(const std::string& name) {
        game::Game* game = game::Game::Instance();
        game->StartLevel(engine->resources().Load<game::LevelSO>("SO/Levels/" + name));
        WaitForLevel();
    }
    // Runs until the level has started, then ends the character choice.
    void WaitForLevel() {
        Frames(3);
        ASSERT_NE(Level(), nullptr) << "the level did not start";
        ASSERT_NE(Level()->PlayerSpawner(), nullptr);
        Level()->PlayerSpawner()->OnCharSelected();
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }
    void Key(SDL_Keycode key, bool down) { input->HandleEvent(input_test::KeyEvent(key, down)); }
    // One press and release, a frame each: the release is the frame the logical buttons go up.
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }

    game::LevelController* Level() { return game::LevelController::Instance(); }
    game::UIController* Display() { return game::UIController::instance(); }
    // The display keeps its screens as menu frames; these are the ones its template nests.
    game::PauseMenuUI* Menu() {
        return Display() ? dynamic_cast<game::PauseMenuUI*>(Display()->pauseMenu.Get()) : nullptr;
    }
    game::LevelCompleteUI* Results() {
        return Display() ? dynamic_cast<game::LevelCompleteUI*>(Display()->levelComplete.Get()) : nullptr;
    }
    game::FailedAttemptUI* Failed() {
        return Display() ? dynamic_cast<game::FailedAttemptUI*>(Display()->failedAttempt.Get()) : nullptr;
    }
    bool Paused() { return game::Game::Instance()->IsPause(); }
    std::string Scene() { return engine->scenes().ActiveSceneName(); }
    // Clicks the screen's button below it, as a tap or a submit does.
    void Click(eng::Component* screen, const std::string& path) {
        ASSERT_NE(screen, nullptr);
        eng::Transform* part = screen->gameObject()->transform().Find(path);
        ASSERT_NE(part, nullptr) << path;
        eng::Button* button = part->gameObject()->GetComponent<eng::Button>();
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->Press()) << path;
    }
    // How often the sound named `name` started since the last call.
    int TakeSound(const std::string& name) {
        std::ifstream file(audioLog);
        std::string line;
        int index = 0, count = 0;
        while (std::getline(file, line))
            if (index++ >= soundsTaken && line.find("\t" + name + "\t") != std::string::npos) ++count;
        soundsTaken = index;
        return count;
    }
    std::string Selected() {
        eng::EventSystem* events = services().Find<eng::EventSystem>();
        eng::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
        return selected ? selected->Name() : std::string();
    }

    TempDir root;
    std::unique_ptr<eng::InputSystem> input;
    game::GameContext context; // fresh per test; outlives the engine
    std::unique_ptr<eng::AudioSystem> audio;
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;

private:
    void CopyBuilt(const std::string& relative) {
        std::ifstream in(std::filesystem::path(HOGFRONT_TEST_ASSETS) / relative, std::ios::binary);
        ASSERT_TRUE(in) << "the build has no " << relative;
        std::stringstream text;
        text << in.rdbuf();
        root.Write(relative, text.str());
    }

    void WriteContent() {
        for (const char* name : {"Marvik", "Gorvan"}) {
            root.Write(std::string("SO/Players/") + name + ".json", "{\"hp\": 30}");
            root.Write(
                std::string("Characters/") + name + ".json",
                std::string("{\"name\": \"") + name +
                    "\", \"components\": [{\"type\": \"PlayerController\", \"playerSO\": \"SO/Players/" +
                    name + "\"}]}");
        }
        root.Write("SO/Players/Drubek.json", "{\"hp\": 40}"); // offered by the shop, not by these levels
        root.Write("Characters/ChangeCharMarker.json",
                   R"({"name": "ChangeCharMarker", "components": [{"type": "ChangeMarker"}]})");
        const std::string heroes = R"("characters": ["Characters/Marvik", "Characters/Gorvan"])";
        root.Write("SO/Levels/level-a.json",
                   "{\"medals\": 10, \"nextLevel\": \"SO/Levels/level-b\", " + heroes + "}");
        root.Write("SO/Levels/level-b.json", "{\"medals\": 10, " + heroes + "}");
        root.Write("SO/Levels/level-five.json", "{\"medals\": 5, " + heroes + "}");
        root.Write("SO/Levels/level-boss.json", "{\"medals\": 0, \"isBoss\": true, " + heroes + "}");
        for (const char* name : {"level-a", "level-b", "level-five", "level-boss"})
            root.Write(std::string("Levels/") + name + ".json", LevelTemplate(name));

        root.Write("Scenes/Start.json",
                   R"({"objects": [{"name": "Game", "components": [{"type": "InputControllerStep"},
                {"type": "Game", "firstLevel": "SO/Levels/level-a"}]}]})");
        root.Write("Scenes/MainMenu.json", R"({"objects": []})");

        const std::string table = R"json({
            "level-a-title": "Alpha Woods", "level-b-title": "Beta Hills",
            "level-complete-name": "Done: (value)!", "level-complete-no-death": "NO DEATHS",
            "level-complete-no-medals": "NO NEW", "level-complete-new-medals": "NEW: (value)",
            "min-short": "m", "sec-short": "s"})json";
        for (const char* language : {"English", "Russian", "Ukrainian"})
            root.Write(std::string("locales/") + language + ".json", table);
    }

    static std::string LevelTemplate(const std::string& name) {
        return "{\"name\": \"" + name +
               "\", \"components\": [{\"type\": \"LevelController\", \"LevelSO\": "
               "\"SO/Levels/" +
               name +
               "\"}], \"children\": [{\"name\": \"Spawn\", \"components\": "
               "[{\"type\": \"Spawn\"}]}]}";
    }

    void WriteGameScene(Order order) {
        const std::string display = R"({"name": "UI",
            "components": [{"type": "UIController", "pauseMenu": "Canvas/Pause Menu",
                            "levelComplete": "Canvas/Level Complete", "failedAttempt": "Canvas/Failed Attempt"}],
            "children": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasUI"},
                                                         {"type": "EventSystem"}, {"type": "EventSystemController"}],
                "children": [{"template": "UI/Pause Menu"},
                             {"template": "UI/Level Complete", "active": false},
                             {"template": "UI/Failed Attempt", "active": false}]}]})";
        std::string objects = display;
        if (order == Order::LEVEL_FIRST) {
            // The level inside the scene, ahead of the display; the game object's loader then finds no
            // template of its own for it.
            root.Write("Test/level-a.json", LevelTemplate("level-a"));
            std::filesystem::remove(root.Path() / "Levels/level-a.json");
            objects = R"({"template": "Test/level-a"}, )" + display;
        }
        root.Write("Scenes/Game.json", "{\"objects\": [" + objects + "]}");
    }

    std::unique_ptr<InputFrameStep> step;
    std::string audioLog;
    int soundsTaken = 0;
    int boots = 0;
};

} // namespace level_screens_rig
