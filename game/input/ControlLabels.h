#pragma once
// How a control is written for the player: on the settings' controls screen and in the texts of signs. Keys
// by their names (the arrows as arrows), pad buttons by the glyphs printed on a pad of that kind: A B X Y on
// an Xbox-style pad, the four shapes on a PlayStation-style one.

#include <SDL.h>

#include <string>
#include <string_view>

namespace game {

// "Enter", "Esc", "Space", "←", "Left Ctrl"...; "?" for a key SDL has no name for.
std::string KeyLabel(SDL_Keycode key);
// The glyph of a pad button name ("joystick button 1") on a pad of that type ("xbox" or "ps"); the name as
// it is when it names no button of that pad.
std::string PadButtonLabel(std::string_view padType, std::string_view buttonName);
// What drives `control` in the set of that type: for the keyboard its first key, or with `every` all its
// keys ("↑ / Space / W / Z"); for a pad its button, or the D-pad's arrow for a direction. Empty when the set
// or the control is unknown.
std::string ControlLabel(std::string_view inputType, std::string_view control, bool every = false);

} // namespace game
