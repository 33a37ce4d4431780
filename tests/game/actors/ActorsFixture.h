#pragma once
// Real scenes for the actors: an engine over the built resource root with physics (the project's layers and
// collision matrix) and animation, keys fed to the input system the way the platform loop does, the input
// facade's per-frame step, and helpers that lay ground and bring in the heroes from their templates.

#include "engine/input/InputTestEvents.h"
#include "support/InputFrameStep.h"

#include "game/actors/PlayerController.h"
#include "game/audio/AudioController.h"
#include "game/core/PlayerSO.h"
#include "game/core/ResDB.h"
#include "game/input/InputController.h"
#include "game/input/InputControllerStep.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "support/TempDir.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class ActorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        eng::RegisterPhysicsTypes();
        eng::RegisterRenderTypes();
        game::RegisterGameTypes();
        eng::EngineConfig cfg;
        cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
        engine = std::make_unique<eng::Engine>(cfg);
        game::Attach(context, engine->world());
        input = std::make_unique<eng::InputSystem>(*engine);
        frameStart = std::make_unique<InputFrameStep>(*input);
        physics = std::make_unique<eng::PhysicsSystem>(*engine);
        anim = std::make_unique<eng::AnimationSystem>(*engine);
        engine->AddSystem(frameStart.get());
        engine->AddSystem(physics.get());
        engine->AddSystem(anim.get());
        world().CreateObject("Game")->AddComponent<game::InputControllerStep>();
        game::ResDB::Init();
    }
    void TearDown() override {
        // The systems go before their engine.
        physics.reset();
        anim.reset();
        audio.reset();
        engine->RemoveSystem(frameStart.get());
        frameStart.reset();
        input.reset();
        engine.reset();
        eng::Layers::ResetToDefaults();
        eng::Log::SetEchoToStderr(true);
    }

    eng::World& world() { return engine->world(); }

    // Silent sound output with the audio controller, writing down every sound started.
    void EnableSound() {
        eng::AudioSettings settings;
        settings.mode = eng::AudioMode::Silent;
        audio = std::make_unique<eng::AudioSystem>(*engine, settings);
        engine->AddSystem(audio.get());
        audio->SetAudioLog((soundDir.Path() / "sounds.log").string());
        game::AudioController::Create(engine.get());
    }
    struct SoundPlayed {
        long long frame;
        std::string name;
        float volume, pitch;
    };
    // One-shot sounds started so far, in order.
    std::vector<SoundPlayed> SoundsPlayed() const {
        std::vector<SoundPlayed> out;
        std::ifstream in(soundDir.Path() / "sounds.log");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            SoundPlayed s;
            std::string channel;
            std::getline(fields, channel, '\t');
            s.frame = std::stoll(channel);
            std::getline(fields, channel, '\t');
            std::getline(fields, s.name, '\t');
            fields >> s.volume >> s.pitch;
            if (channel == game::AudioController::SOUND_CHANNEL) out.push_back(s);
        }
        return out;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }
    static constexpr int Seconds(float s) { return static_cast<int>(s * 60 + 0.5f); }

    // Queued now, seen by the next frame.
    void Key(SDL_Keycode key, bool down) { input->HandleEvent(input_test::KeyEvent(key, down)); }
    void PressJump() { Key(SDLK_UP, true); }
    void ReleaseJump() { Key(SDLK_UP, false); }

    // Solid ground whose top runs along y = top from `left` to `right`, as the level loader outlines tiles.
    eng::GameObject* Ground(float top = 0, float left = -20, float right = 20) {
        eng::GameObject* o = world().CreateObject("Ground");
        o->SetLayer(eng::Layers::NameToLayer("Ground"));
        o->AddComponent<eng::ChainCollider2D>()->SetPoints(
            {{left, top - 1}, {right, top - 1}, {right, top}, {left, top}});
        return o;
    }
    // A trigger box on a layer, carrying the component T.
    template <class T> T* Area(eng::Vec2 centre, eng::Vec2 size, const std::string& layer = "Default") {
        eng::GameObject* o = world().CreateObject("Area");
        o->SetLayer(eng::Layers::NameToLayer(layer));
        o->transform().SetPosition(centre);
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return o->AddComponent<T>();
    }

    // A hero from its template, given `hp` hit points the way the spawner does.
    game::PlayerController* Hero(eng::Vec2 feet, const std::string& templatePath = "Characters/Marvik",
                                 int hp = 20, bool isFlip = false) {
        eng::GameObject* o = eng::Instantiate(services(), templatePath, eng::Vec3{feet.x, feet.y, 0});
        if (!o) return nullptr;
        auto* controller = o->GetComponent<game::PlayerController>();
        game::PlayerSO so;
        so.hp = hp;
        controller->Init(std::make_shared<game::Player>(so), isFlip);
        return controller;
    }
    // A hero standing still on the ground at x, settled.
    game::PlayerController* Standing(float x = 0) {
        Ground();
        game::PlayerController* hero = Hero({x, 0.02f});
        Frames(20);
        return hero;
    }
    static eng::Rigidbody2D& Body(game::PlayerController* c) {
        return *c->gameObject()->GetComponent<eng::Rigidbody2D>();
    }
    static eng::Vec2 Pos(game::PlayerController* c) { return c->transform().Position().XY(); }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (eng::GameObject* o : world().Objects())
            if (o->Name() == name && !o->IsMarkedForDestroy()) ++n;
        return n;
    }

    std::unique_ptr<eng::InputSystem> input;
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::PhysicsSystem> physics;
    std::unique_ptr<eng::AnimationSystem> anim;
    std::unique_ptr<eng::AudioSystem> audio;

private:
    std::unique_ptr<InputFrameStep> frameStart;
    TempDir soundDir;
};
