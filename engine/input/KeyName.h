#pragma once
// Key names as the game writes them: SDL keyboard key names ("Return", "Left Ctrl", "A") and pad buttons
// by number, "joystick button 0" for that button on any pad and "joystick 2 button 0" for the second pad
// only.

#include <SDL.h>

#include <optional>
#include <string_view>

namespace eng {

struct KeyQuery {
    enum class Source { Keyboard, AnyPad, Pad };

    Source source = Source::Keyboard;
    SDL_Keycode key = SDLK_UNKNOWN;
    int pad = -1;    // slot, counted from 0 (the name counts pads from 1)
    int button = -1; // number in the pad's own numbering
};

// Pad numbers beyond these read as never pressed rather than as a bad name.
constexpr int MAX_PAD_NAME_NUMBER = 16;
constexpr int MAX_PAD_BUTTON_NUMBER = 19;

// Nothing for a name that is neither an SDL key name nor a pad button name.
std::optional<KeyQuery> ParseKeyName(std::string_view name);

// SDL's key for a key name, or SDLK_UNKNOWN. Unlike SDL_GetKeyFromName it refuses names with control
// characters, which SDL would silently cut short.
SDL_Keycode KeyFromName(std::string_view name);

} // namespace eng
