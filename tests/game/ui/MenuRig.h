#pragma once
// A menu scene's test bench: the built resources (the fader template, the kit, the tech sounds), keys fed to
// the input system at the start of each frame as the platform loop does, a headless screen of a chosen
// size, silent sound whose start log tells which sounds played at what volume, and the game's "Game" object
// with the input facade's step. Helpers build a "Canvas" with its event system and buttons in code.

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTestEvents.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game/audio/AudioController.h"
#include "game/core/LoadingScreenUI.h"
#include "game/input/InputController.h"
#include "game/input/InputControllerStep.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CanvasUI.h"
#include "game/ui/FaderUI.h"
#include "game/ui/FrameUI.h"
#include "support/InputFrameStep.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace menu_rig {

struct Played {
    std::string name; // the clip's path, "Audio/Sounds/tech2"
    float volume = 0;
};

class MenuRigTest : public ::testing::Test {
protected:
    static constexpr int SCREEN_W = 1280;
    static constexpr int SCREEN_H = 720;

    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        eng::EngineConfig config;
        config.assetsRoot = HOGFRONT_TEST_ASSETS;
        engine = std::make_unique<eng::Engine>(config);
        game::Attach(context, engine->world());
        input = std::make_unique<eng::InputSystem>(*engine);
        frameStart = std::make_unique<InputFrameStep>(*input, true);
        engine->AddSystem(frameStart.get());
        eng::AudioSettings sound;
        sound.mode = eng::AudioMode::Silent;
        audio = std::make_unique<eng::AudioSystem>(*engine, sound);
        engine->AddSystem(audio.get());
        audioLog = (logDir.Path() / "audio.log").string();
        audio->SetAudioLog(audioLog);
        StartScreen(SCREEN_W, SCREEN_H);
        game::AudioController::Create(engine.get());
        eng::GameObject* gameObject = world().CreateObject("Game");
        gameObject->AddComponent<game::InputControllerStep>();
        engine->scenes().MarkPersistent(gameObject); // as the start-up's game object is
    }
    void TearDown() override {
        DropSystems();
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    // The systems go before their engine: each leaves the engine it was made for as it goes.
    void DropSystems() {
        render.reset();
        audio.reset();
        frameStart.reset();
        input.reset();
    }

    eng::World& world() { return engine->world(); }
    void Frame() { engine->RunFrame(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Past the first second of the run, when selections are heard.
    void PastQuietStart() { Frames(61); }

    // A headless screen of that size, replacing the one before (what a window resize looks like).
    void StartScreen(int width, int height) {
        if (render) engine->RemoveSystem(render.get());
        render.reset();
        eng::RenderSettings settings;
        settings.headless = true;
        settings.width = width;
        settings.height = height;
        render = std::make_unique<eng::RenderSystem>(*engine, settings);
        engine->AddSystem(render.get());
    }

    void Key(SDL_Keycode key, bool down) { input->HandleEvent(input_test::KeyEvent(key, down)); }
    // Press in one frame, release in the next.
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Frame();
        Key(key, false);
        Frame();
    }

    // The scene's interface root with its event system; CanvasUI is added unless asked not to.
    eng::GameObject* MakeCanvas(bool withCanvasUI = true) {
        eng::GameObject* root = world().CreateObject("Canvas");
        root->AddComponent<eng::Canvas>();
        if (withCanvasUI) root->AddComponent<game::CanvasUI>();
        events = MakeChild("EventSystem", root)->AddComponent<eng::EventSystem>();
        return root;
    }
    eng::GameObject* MakeChild(const std::string& name, eng::GameObject* parent) {
        eng::GameObject* o = world().CreateObject(name);
        o->transform().SetParent(&parent->transform(), false);
        return o;
    }
    // A kit button with the menu button beside it, centred at `center` (reference units from the middle).
    game::ButtonUI* MakeButton(const std::string& name, eng::GameObject* parent, eng::Vec2 center = {0, 0}) {
        eng::GameObject* o = MakeChild(name, parent);
        auto* rect = o->AddComponent<eng::RectTransform>();
        rect->anchoredPosition = center;
        rect->sizeDelta = {400, 120};
        auto* image = o->AddComponent<eng::Image>();
        image->sprite = "UI/Kit#button";
        auto* button = o->AddComponent<eng::Button>();
        button->transition = eng::SelectionTransition::SpriteSwap;
        button->selectedSprite = "UI/Kit#button-selected";
        return o->AddComponent<game::ButtonUI>();
    }

    // Every sound started since the last call, in order.
    std::vector<Played> TakeSounds() {
        std::vector<Played> out;
        std::ifstream file(audioLog);
        std::string line;
        int index = 0;
        while (std::getline(file, line)) {
            if (index++ < soundsTaken) continue;
            std::istringstream fields(line);
            std::string frame, channel;
            Played p;
            std::getline(fields, frame, '\t');
            std::getline(fields, channel, '\t');
            std::getline(fields, p.name, '\t');
            fields >> p.volume;
            out.push_back(p);
        }
        soundsTaken = index;
        return out;
    }

    TempDir logDir;
    std::string audioLog;
    std::unique_ptr<eng::InputSystem> input;
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::AudioSystem> audio;
    std::unique_ptr<eng::RenderSystem> render;
    eng::EventSystem* events = nullptr;

private:
    std::unique_ptr<InputFrameStep> frameStart;
    int soundsTaken = 0;
};

} // namespace menu_rig
