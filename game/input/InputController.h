#pragma once
// The game's view of its controls: keys, Xbox-style and PlayStation-style pads read as ten logical buttons
// ("submit", "back", "extra", "pause", "jump", "attack", "up", "down", "left", "right"), the touch flags of
// the on-screen buttons, and the name of the listener that may act on input now. It gates nothing itself:
// each consumer compares `listener` with its own name before it acts.
//
// Its state is the run's InputState (State()), so it lasts for the whole run and a fresh context
// starts before the first Init. Init is cheap and safe to call again; Update must run
// once a frame before anyone reads the buttons (InputControllerStep does that), or the D-pad and the arrow
// keys never read as "up", "down", "left", "right".

#include "game/input/InputSet.h"
#include "game/input/InputState.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class InputController {
public:
    static constexpr const char* LISTENER_PLAYER = "player";
    static constexpr const char* LISTENER_DIALOG = "dialog";
    static constexpr const char* LISTENER_MENU = "menu";
    static constexpr const char* LISTENER_NULL = "null";
    // The settings wait for a key or button to rebind a control: menus leave the keys alone.
    static constexpr const char* LISTENER_REBIND = "rebind";

    static constexpr const char* INPUT_TYPE_PC = "pc";
    static constexpr const char* INPUT_TYPE_XBOX = "xbox";
    static constexpr const char* INPUT_TYPE_PS = "ps";

    static constexpr const char* BUTTON_SUBMIT = "submit";
    static constexpr const char* BUTTON_BACK = "back";
    static constexpr const char* BUTTON_EXTRA = "extra";
    static constexpr const char* BUTTON_PAUSE = "pause";
    static constexpr const char* BUTTON_JUMP = "jump";
    static constexpr const char* BUTTON_ATTACK = "attack";
    static constexpr const char* BUTTON_DPAD_UP = "up";
    static constexpr const char* BUTTON_DPAD_DOWN = "down";
    static constexpr const char* BUTTON_DPAD_LEFT = "left";
    static constexpr const char* BUTTON_DPAD_RIGHT = "right";

    // Engine joystick names that mark a PlayStation-style pad whatever SDL takes it for.
    static constexpr const char* PS_PAD_NAME_WIRELESS = "Wireless Controller";
    static constexpr const char* PS_PAD_NAME_SPEEDLINK = "SPEEDLINK USB GAMEPAD";

    // A stick or D-pad axis counts as pushed beyond this magnitude.
    static constexpr float AXIS_THRESHOLD = 0.1f;
    // For a menu a stick is pushed past STICK_PUSH and lets go below STICK_RELEASE: a resting stick's
    // drift, or a push that wavers, steps no menu.
    static constexpr float STICK_PUSH = 0.5f;
    static constexpr float STICK_RELEASE = 0.3f;
    // joystickCodes covers pads 1..3, buttons 0..14.
    static constexpr int CODED_PADS = 3;
    static constexpr int CODED_BUTTONS = 15;

    // The run's input state (listener, mappings, touch flags, D-pad edges), from the bound run.
    static InputState& State();

    // Builds the sets and joystickCodes, detects the pads and picks the set in use. Only the first call does
    // anything, so the start-up may call it without asking whether someone did already.
    static void Init();
    // Rebuilds `joysticks` from the engine's pads (the main menu calls it again to see pads plugged in
    // later).
    static void DetectInputDevice();

    // The logical button went down (up) this frame on any detected device, or its touch flag is set.
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
    // The engine axis, plus the D-pad of the pad in use for the two movement axes.
    static float GetAxis(std::string_view axis);
    static float GetAxis(eng::NamedAxis axis);

    // The per-frame step: switches to the device last used, then turns D-pad moves and arrow keys into this
    // frame's direction edges. A second call within the same frame does nothing, so it may be called from
    // every phase that reads input.
    static void Update();
    // The joystick number of the pad that pressed something this frame, 0 if none.
    static int JoystickPressed();
    static void SetJoyIndex(int index);
    // The first set of that type, or null.
    static const InputSet* GetInputSet(std::string_view inputType);
    static void SetInputSet(const InputSet& set);

    // Rebinding, as the settings' controls screen does it. Each change applies from the next read and is
    // stored with the settings at once.
    // The keyboard control answers to this key alone from now on.
    static void BindKey(std::string_view control, SDL_Keycode key);
    // The action of the pads of that type ("xbox", "ps") answers to this pad button name from now on
    // ("joystick button 2"); the name is read into a query once, here.
    static void BindPadButton(std::string_view padType, std::string_view action, const std::string& name);
    // Back to the shipped mapping, and the stored rebindings are forgotten.
    static void ResetBindings();
    // The other controls of that set that share a key or a pad button with `control` where both are read at
    // once: menus read submit, back, extra, up and down, a level reads jump, attack and pause, and both read
    // left and right; so Up may both jump and step up a menu, but not both jump and attack.
    static std::vector<std::string> ConflictsOf(std::string_view inputType, std::string_view control);
    // Where the rebindings are kept in the settings store, one key per set and control.
    static std::string StoreKeyOf(std::string_view inputType, std::string_view control);
    // The keyboard keys and the pad button numbers that went down this frame (the pad's slot number from 1
    // and its button number), for the screen that waits for the player's new choice.
    static std::vector<SDL_Keycode> KeysWentDown();
    static std::optional<std::pair<int, int>> PadButtonWentDown();

    // The device type of an engine joystick, from its name and SDL's kind of pad.
    static std::string TypeOfJoystick(const std::string& name, SDL_GameControllerType kind);

private:
    static bool ReadButton(std::string_view button, bool down);
    static void DPadUpdate();
    static void AxisEdges(const std::string& type, eng::NamedAxis axis, const char* positive,
                          const char* negative);
    static void KeyEdges(const InputSet& set);
    static void StickEdges(eng::NamedAxis axis, const char* positive, const char* negative);
    static void BuildSets();
    static void ApplyStoredBindings();
    static void StoreSet(const InputSet& set);
    static void RefreshCurrentSet();
    static void BuildJoystickCodes();
};

} // namespace game
