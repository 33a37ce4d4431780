#pragma once
// How pad buttons are numbered in key names such as "joystick 2 button 1". Two families of pads lay their
// face buttons out differently, and scripts and mappings written for one must read the same on the other:
// both numberings put "submit" on the bottom face button.

#include <SDL.h>

#include <optional>

namespace eng {

enum class PadKind { Xbox, PlayStation };

// A pad control that can be held: the SDL controller buttons keep their own values, the two triggers follow
// them so a pulled trigger can be read as a button (the PlayStation numbering counts L2 and R2 as buttons).
constexpr int PAD_LEFT_TRIGGER = SDL_CONTROLLER_BUTTON_MAX;
constexpr int PAD_RIGHT_TRIGGER = SDL_CONTROLLER_BUTTON_MAX + 1;
constexpr int PAD_CONTROL_COUNT = SDL_CONTROLLER_BUTTON_MAX + 2;

// A trigger reads as held once pulled past this fraction of its travel.
constexpr float PAD_TRIGGER_PRESS_THRESHOLD = 0.5f;

// PlayStation-family pads number from Square; every other kind SDL knows numbers from A.
PadKind PadKindOf(SDL_GameControllerType type);

// The number a control carries on a pad of this kind, or -1 when that kind gives it no number.
int PadButtonNumber(PadKind kind, int control);

// The control behind a button number, or nothing when the kind has no button of that number.
std::optional<int> PadControlOfNumber(PadKind kind, int number);

} // namespace eng
