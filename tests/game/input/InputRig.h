#pragma once
// The input facade's test bench: an engine whose frames begin by handing SDL's events and the test's own
// key events to the input system, as the platform loop does, and a "Game" object carrying the facade's
// per-frame step. Pads are SDL virtual pads with a name and, when asked, a maker's id, so that SDL takes
// them for the pad they pretend to be.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTestEvents.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/input/InputController.h"
#include "game/input/InputControllerStep.h"
#include "game/types/GameContext.h"
#include "support/InputFrameStep.h"
#include "support/TempDir.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace input_rig {

constexpr Sint16 FULL = 32767;
constexpr Uint16 SONY_VENDOR = 0x054c;
constexpr Uint16 DUALSHOCK4_PRODUCT = 0x09cc;

class NamedPad {
public:
    explicit NamedPad(const char* name, Uint16 vendor = 0, Uint16 product = 0) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        desc.vendor_id = vendor;
        desc.product_id = product;
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        if (device >= 0) {
            instance = SDL_JoystickGetDeviceInstanceID(device);
            joystick = SDL_JoystickOpen(device);
        }
    }
    ~NamedPad() {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
    }
    NamedPad(const NamedPad&) = delete;
    NamedPad& operator=(const NamedPad&) = delete;

    bool Attached() const { return joystick != nullptr; }
    void SetButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }

private:
    SDL_JoystickID instance = -1;
    SDL_Joystick* joystick = nullptr;
};

class InputRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        // The shipped keyboard mapping, as the game reads it from its resources.
        std::filesystem::create_directories(root.Path() / "Input");
        std::filesystem::copy_file(std::string(HOGFRONT_TEST_ASSETS) + "/Input/LogicalKeys.json",
                                   root.Path() / "Input" / "LogicalKeys.json");
        Start();
    }
    // A second run of the game on the same resources and settings: the store is written and read again.
    void Restart() {
        engine->store().Flush();
        Stop();
        context = std::make_unique<game::GameContext>();
        Start();
    }
    void Start() {
        eng::EngineConfig config;
        config.assetsRoot = root.Path();
        config.dataDir = settingsDir.Path();
        engine = std::make_unique<eng::Engine>(config);
        game::Attach(*context, engine->world());
        input = std::make_unique<eng::InputSystem>(*engine);
        step = std::make_unique<InputFrameStep>(*input, true);
        engine->AddSystem(step.get());
    }
    void TearDown() override {
        Stop();
        eng::Log::SetEchoToStderr(true);
    }
    void Stop() {
        // The systems before the engine, as the host tears down.
        engine->RemoveSystem(step.get());
        step.reset();
        input.reset();
        engine.reset();
    }

    // The Game object with the facade's step, as the start-up makes it.
    eng::GameObject* AddGame() {
        eng::GameObject* gameObject = engine->world().CreateObject("Game");
        gameObject->AddComponent<game::InputControllerStep>();
        return gameObject;
    }

    // Each case of a table plays a run of its own: a fresh run state in place of the last case's.
    void NewRun() {
        game::Detach(*context, engine->world());
        context = std::make_unique<game::GameContext>();
        game::Attach(*context, engine->world());
    }

    void Frame() { engine->RunFrame(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Key(SDL_Keycode key, bool down) { input->HandleEvent(input_test::KeyEvent(key, down)); }
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Frame();
        Key(key, false);
        Frame();
    }

    TempDir root;
    TempDir settingsDir; // where the settings store lives
    std::unique_ptr<eng::InputSystem> input;
    std::unique_ptr<game::GameContext> context = std::make_unique<game::GameContext>(); // outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;

private:
    std::unique_ptr<InputFrameStep> step;
};

} // namespace input_rig
