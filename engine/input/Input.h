#pragma once
// The input queries game code makes, over the engine's current InputSystem. Without one every query reads as
// nothing pressed, so code that asks before the engine is up gets quiet answers, not a crash.

#include "engine/input/ButtonStates.h"
#include "engine/input/PadButtons.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touch.h"

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Input {
public:
    // Keys by SDL key name ("Return", "Escape", "Left Ctrl", "Up", "A") and pad buttons by number
    // ("joystick button 0" on any pad, "joystick 1 button 0" on the first).
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool GetKey(SDL_Keycode key);
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKeyUp(SDL_Keycode key);
    // Any key, mouse button or pad button held; went down this frame.
    static bool AnyKey();
    static bool AnyKeyDown();

    // Virtual buttons ("Fire1") and named axes ("Horizontal", "Vertical", "Joystick Horizontal",
    // "Joystick Vertical", "Axis6", "Axis7", "Axis8", "Fire1"); see NamedAxes.h.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // Pads by stable slot: entry 0 is "joystick 1"; an unplugged pad leaves its entry empty.
    static std::vector<std::string> GetJoystickNames();
    // SDL's kind of "joystick N" (from 1), which tells PlayStation pads apart; unknown for an empty slot.
    static SDL_GameControllerType GetJoystickType(int joystick);
    static PadKind GetJoystickKind(int joystick);

    static int TouchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> Touches();

    // Mouse buttons from 0 (primary); screen pixels, origin at the top left.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();

    // The mouse and every touch this frame, for pointer events.
    static std::vector<Pointer> Pointers();
};

} // namespace eng
