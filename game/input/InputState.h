#pragma once
// What the input facade (InputController) knows during a run: who may act on input, the three mappings, the
// pads seen, the device in use, the touch flags and this frame's D-pad edges. The game's assembly owns one
// per run (GameContext), so a test that makes a fresh one starts from the state before the first Init.

#include "engine/input/KeyName.h"
#include "game/input/HeldDirection.h"
#include "game/input/InputSet.h"
#include "game/run/RunServices.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A pad button key name, read once when the codes are built, and the joystick number it belongs to.
struct JoystickCode {
    std::string name;
    std::optional<eng::KeyQuery> query;
    int pad = 0;
};

struct InputState {
    // InputController::LISTENER_PLAYER: the player acts until a menu or a dialog takes the input.
    std::string listener = "player";
    // The three mappings, in the order pc, xbox, ps, with the player's rebindings.
    std::vector<InputSet> sets;
    // The same as shipped: the logical key table's keys and the pads' buttons, before any rebinding.
    std::vector<InputSet> defaultSets;
    // Device types by engine joystick number: entry 0 is always "pc", entry n the type of joystick n.
    std::vector<std::string> joysticks;
    // The mapping of the device in use (what the controls hint shows).
    std::optional<InputSet> currentSet;
    int currentJoyIndex = 0;
    HeldDirection IS_LEFT{-1};
    HeldDirection IS_RIGHT{+1};
    bool IS_JUMP = false;
    bool IS_FIRE = false;
    // Pad button key names to the joystick number they belong to, in the order they are searched.
    std::vector<JoystickCode> joystickCodes;
    int lastUsedJoyIndex = 1;
    // D-pad directions held now, shared by all pads.
    std::vector<std::string> dpadLog;
    // Left stick directions pushed now (any pad), so that a push steps a menu once, as the D-pad does.
    std::vector<std::string> stickLog;
    // This frame's D-pad edges: input type (or "stick") + ":buttonDown:" or ":buttonUp:" + direction.
    std::vector<std::string> dpadEvents;

    bool initialised = false;
    // The frame (engine clock, input frame) the last Update ran for.
    std::optional<std::pair<int64_t, int64_t>> updatedFrame;
    // The engine's pads (name and SDL's kind) as DetectInputDevice last saw them.
    std::vector<std::pair<std::string, SDL_GameControllerType>> detectedPads;
};

// This run's InputState: from the world of `component`, or for the static facades from the bound run.
inline InputState& InputStateOf(const eng::Component& component) {
    return RequireState<InputState>(component, "InputState");
}
inline InputState& BoundInputState() {
    return RequireBoundState<InputState>("InputState");
}

} // namespace game
