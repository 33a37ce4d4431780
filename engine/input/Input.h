#pragma once
// The input queries game code makes, over the InputSystem of a component's world:
//   if (eng::Input::GetKeyDown(services(), "Escape")) ...
// Without one every query reads as nothing pressed, so code that asks before the input is up gets quiet
// answers, not a crash.

#include "engine/input/ButtonStates.h"
#include "engine/input/KeyName.h"
#include "engine/input/NamedAxes.h"
#include "engine/input/PadButtons.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touch.h"

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Services;

class Input {
public:
    // Keys by SDL key name ("Return", "Escape", "Left Ctrl", "Up", "A") and pad buttons by number
    // ("joystick button 0" on any pad, "joystick 1 button 0" on the first).
    static bool GetKey(const Services& services, std::string_view name);
    static bool GetKeyDown(const Services& services, std::string_view name);
    static bool GetKeyUp(const Services& services, std::string_view name);
    static bool GetKey(const Services& services, SDL_Keycode key);
    static bool GetKeyDown(const Services& services, SDL_Keycode key);
    static bool GetKeyUp(const Services& services, SDL_Keycode key);
    // A name already read with ParseKeyName: what code that asks every frame holds on to.
    static bool GetKeyDown(const Services& services, const KeyQuery& query);
    static bool GetKeyUp(const Services& services, const KeyQuery& query);
    // Any key, mouse button or pad button held; went down this frame.
    static bool AnyKey(const Services& services);
    static bool AnyKeyDown(const Services& services);

    // Virtual buttons ("Fire1") and named axes ("Horizontal", "Vertical", "Joystick Horizontal",
    // "Joystick Vertical", "Axis6", "Axis7", "Axis8", "Fire1"); see NamedAxes.h.
    static bool GetButton(const Services& services, std::string_view name);
    static bool GetButtonDown(const Services& services, std::string_view name);
    static bool GetButtonUp(const Services& services, std::string_view name);
    static float GetAxis(const Services& services, std::string_view name);
    static float GetAxisRaw(const Services& services, std::string_view name);
    // The same, the name resolved beforehand (FindNamedAxis): for reading every frame.
    static float GetAxis(const Services& services, NamedAxis axis);
    static float GetAxisRaw(const Services& services, NamedAxis axis);

    // Pads by stable slot: entry 0 is "joystick 1"; an unplugged pad leaves its entry empty.
    static std::vector<std::string> GetJoystickNames(const Services& services);
    // SDL's kind of "joystick N" (from 1), which tells PlayStation pads apart; unknown for an empty slot.
    static SDL_GameControllerType GetJoystickType(const Services& services, int joystick);
    static PadKind GetJoystickKind(const Services& services, int joystick);

    static int TouchCount(const Services& services);
    static Touch GetTouch(const Services& services, int index);
    static std::vector<Touch> Touches(const Services& services);

    // Mouse buttons from 0 (primary); screen pixels, origin at the top left.
    static bool GetMouseButton(const Services& services, int button);
    static bool GetMouseButtonDown(const Services& services, int button);
    static bool GetMouseButtonUp(const Services& services, int button);
    static Vec2 MousePosition(const Services& services);

    // The mouse and every touch this frame, for pointer events.
    static std::vector<Pointer> Pointers(const Services& services);
};

} // namespace eng
