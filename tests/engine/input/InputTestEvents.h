#pragma once
// Synthetic SDL events and a virtual pad, so the tests drive the input system the way the platform loop does.

#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace input_test {

inline SDL_Event KeyEvent(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    return event;
}

// A window event such as SDL_WINDOWEVENT_FOCUS_LOST.
inline SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

inline SDL_Event MouseButtonEvent(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

inline SDL_Event MouseMotionEvent(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// x and y as SDL gives them: fractions of the window.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Hands everything SDL has queued to the input system, as the platform loop does each frame.
inline void PumpSdlEvents(eng::InputSystem& input) {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        input.HandleEvent(event);
}

// A pad SDL reads as a game controller, whose buttons and axes the test sets. SDL numbers a virtual pad's
// buttons and axes in the order of its controller enums.
class VirtualPad {
public:
    VirtualPad() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device >= 0) {
            instance = SDL_JoystickGetDeviceInstanceID(device);
            joystick = SDL_JoystickOpen(device);
        }
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Attached() const { return joystick != nullptr; }
    void SetButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }
    void Unplug() {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
    }

private:
    int device = -1;
    SDL_JoystickID instance = -1;
    SDL_Joystick* joystick = nullptr;
};

} // namespace input_test
