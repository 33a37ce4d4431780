#pragma once
// All input devices of one engine: keyboard, mouse, touches and gamepads, plus scripted input, which feeds
// the very same state so that a recorded script plays exactly like a person at the controls.
//
// The platform loop hands every SDL event to HandleEvent and calls BeginFrame once at the start of each
// frame. Events only queue changes; BeginFrame applies them (and the scripted events due on that frame)
// together, so every query within a frame sees one state and one set of edges. No window or video device is
// needed.

#include "engine/core/Math.h"
#include "engine/core/Services.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/KeyName.h"
#include "engine/input/NamedAxes.h"
#include "engine/input/PadAxisStates.h"
#include "engine/input/PadButtons.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SystemHost;
class InputScript;

class InputSystem {
public:
    static constexpr float DEFAULT_DEAD_ZONE = 0.2f;
    static constexpr int DEFAULT_SCREEN_WIDTH = 1920;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 1080;
    // The player's own pad mappings, in SDL's format, looked for in the data folder.
    static constexpr const char* PAD_MAPPINGS_FILE = "gamecontrollerdb.txt";

    // On its own (unit tests), or provided to the engine's world services while it lives.
    InputSystem();
    explicit InputSystem(SystemHost& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void HandleEvent(const SDL_Event& event);
    void BeginFrame(int64_t frame);
    int64_t Frame() const { return frame; }

    // Touch positions and scripted points are given in this size, which should be in the units SDL reports
    // mouse positions in (the window's size).
    void SetScreenSize(int width, int height);
    Vec2 ScreenSize() const { return screenSize; }

    void LoadPadMappings(const std::string& dataFolder);

    // Plays the script from frame 0 of the run; a script with errors is refused (false).
    bool PlayScript(const InputScript& script);
    void StopScript() { scriptPlayer.Stop(); }
    bool ScriptFinished() const { return scriptPlayer.Finished(); }
    // The game raised a mark on the current frame; a script section waiting for it starts (see InputScript).
    void Mark(std::string_view name) { scriptPlayer.Mark(name, frame); }

    void SetDeadZone(float deadZone);
    float DeadZone() const { return deadZone; }

    // Keys and pad buttons by key name (see KeyName.h). An unknown name reads as never pressed, with one
    // warning.
    bool GetKey(std::string_view name) const { return KeyNameState(name, ButtonEdge::Held); }
    bool GetKeyDown(std::string_view name) const { return KeyNameState(name, ButtonEdge::Down); }
    bool GetKeyUp(std::string_view name) const { return KeyNameState(name, ButtonEdge::Up); }
    bool GetKey(SDL_Keycode key, ButtonEdge edge = ButtonEdge::Held) const;
    bool GetKeyDown(SDL_Keycode key) const { return GetKey(key, ButtonEdge::Down); }
    bool GetKeyUp(SDL_Keycode key) const { return GetKey(key, ButtonEdge::Up); }
    // A key name read once with ParseKeyName, for code that asks about the same names every frame.
    bool GetKey(const KeyQuery& query, ButtonEdge edge = ButtonEdge::Held) const;
    // Any key, mouse button or pad button.
    bool AnyKey() const { return buttons.AnyHeld(); }
    bool AnyKeyDown() const { return buttons.AnyWentDown(); }
    // The keyboard keys that went down this frame (what a player presses to rebind a control).
    std::vector<SDL_Keycode> KeysWentDown() const;

    // Virtual buttons and named axes (see NamedAxes.h). Unknown names read as 0, with one warning.
    bool GetButton(std::string_view name) const { return VirtualButtonState(name, ButtonEdge::Held); }
    bool GetButtonDown(std::string_view name) const { return VirtualButtonState(name, ButtonEdge::Down); }
    bool GetButtonUp(std::string_view name) const { return VirtualButtonState(name, ButtonEdge::Up); }
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    float GetAxis(NamedAxis axis) const { return ReadNamedAxis(*this, axis, AxisMode::Smooth); }
    float GetAxisRaw(NamedAxis axis) const { return ReadNamedAxis(*this, axis, AxisMode::Raw); }

    // Pads by slot, as the names count them from 1: entry 0 is "joystick 1". An unplugged pad's entry is
    // empty.
    std::vector<std::string> GetJoystickNames() const { return pads.Names(); }
    // SDL's kind of the pad ("joystick N", counted from 1); unknown for an empty slot.
    SDL_GameControllerType GetJoystickType(int joystick) const;
    PadKind GetJoystickKind(int joystick) const { return PadSlotKind(joystick - 1); }

    // Slot-level reads (slots counted from 0), for the named axes and anyone who needs one pad alone.
    int PadSlotCount() const { return pads.SlotCount(); }
    PadKind PadSlotKind(int slot) const { return PadKindOf(pads.Slot(slot).type); }
    bool PadControlState(int slot, int control, ButtonEdge edge) const;
    // As SDL reads it: -1..1, a stick's y grows downwards; triggers 0..1.
    float PadAxis(int slot, SDL_GameControllerAxis axis) const { return padAxes.Value(slot, axis); }

    int TouchCount() const { return int(touches.Touches().size()); }
    // A touch with finger id -1 for an index out of range.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches.Touches(); }

    // Mouse buttons counted from 0: primary, secondary, middle. Touches do not move or press the mouse.
    bool GetMouseButton(int button, ButtonEdge edge = ButtonEdge::Held) const;
    bool GetMouseButtonDown(int button) const { return GetMouseButton(button, ButtonEdge::Down); }
    bool GetMouseButtonUp(int button) const { return GetMouseButton(button, ButtonEdge::Up); }
    Vec2 MousePosition() const { return mousePosition; }
    // False until the mouse has been seen, so that an unused mouse does not point at the screen's corner.
    bool MousePresent() const { return mousePresent; }

    // The mouse (once present) and then every touch, this frame.
    const std::vector<Pointer>& Pointers() const { return pointers; }

    // Whether the window has the player's attention: false once it loses focus or is minimised, true again
    // when it gets focus back. Changes apply at the next BeginFrame, like every other input. A run without a
    // window never loses it. What to do about it (pause, quiet) is the game's business.
    bool WindowFocused() const { return windowFocused; }

private:
    void HandlePadEvent(const SDL_Event& event);
    // A pad may arrive with buttons held or a stick pushed; SDL sends no event for those until they change.
    void QueuePadState(int slot);
    void HandlePointerEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void ApplyScripted(const InputScriptPlayer::Step& step);
    int ScriptPadSlot();
    Vec2 FromReferenceScreen(Vec2 point) const;
    void RebuildPointers();

    bool KeyNameState(std::string_view name, ButtonEdge edge) const;
    bool PadNumberState(int slot, int number, ButtonEdge edge) const;
    bool VirtualButtonState(std::string_view name, ButtonEdge edge) const;
    const std::optional<KeyQuery>& ResolveKeyName(std::string_view name) const;
    void WarnOnce(const std::string& message) const;

    Gamepads pads;
    ButtonStates buttons;
    PadAxisStates padAxes;
    TouchTracker touches;
    InputScriptPlayer scriptPlayer;
    std::vector<Pointer> pointers;

    int64_t frame = -1;
    Vec2 screenSize{float(DEFAULT_SCREEN_WIDTH), float(DEFAULT_SCREEN_HEIGHT)};
    float deadZone = DEFAULT_DEAD_ZONE;
    Vec2 mousePosition;
    bool mousePresent = false;
    std::optional<Vec2> pendingMousePosition;
    bool windowFocused = true;
    std::optional<bool> pendingFocus;
    std::map<std::pair<float, float>, int64_t> scriptedFingers;

    mutable std::map<std::string, std::optional<KeyQuery>, std::less<>> keyNames;
    mutable std::set<std::string> warnings;
    Provision<InputSystem> provision; // last: withdrawn first
};

} // namespace eng
