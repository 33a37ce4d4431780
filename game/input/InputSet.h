#pragma once
// One device type's mapping of the logical buttons: keyboard keys for the "pc" set, pad button names and
// the D-pad's axes for the pad sets. An empty name or SDLK_UNKNOWN means the set has no such control.
// The pad button names are read into engine key queries when the set is made, and again on every
// SetPadButton, so that asking about a button each frame parses no names.

#include "engine/input/KeyName.h"

#include <SDL.h>

#include <array>
#include <optional>

#include <string>
#include <string_view>

namespace game {

struct InputSet {
    std::string inputType;
    std::string submit;
    std::string back;
    std::string extra;
    std::string pause;
    std::string jump;
    std::string attack;
    SDL_Keycode keysubmit = SDLK_UNKNOWN;
    SDL_Keycode keyback = SDLK_UNKNOWN;
    SDL_Keycode keyextra = SDLK_UNKNOWN;
    SDL_Keycode keypause = SDLK_UNKNOWN;
    SDL_Keycode keyjump = SDLK_UNKNOWN;
    SDL_Keycode keyattack = SDLK_UNKNOWN;
    std::string dPadVerticalAxis;
    std::string dPadHorizontalAxis;
    // Keys that step through menus the way a pad's D-pad does, so menus work from the keyboard too.
    SDL_Keycode keyup = SDLK_UNKNOWN;
    SDL_Keycode keydown = SDLK_UNKNOWN;
    SDL_Keycode keyleft = SDLK_UNKNOWN;
    SDL_Keycode keyright = SDLK_UNKNOWN;

    // A keyboard set.
    InputSet(std::string type, SDL_Keycode submitKey, SDL_Keycode backKey, SDL_Keycode extraKey,
             SDL_Keycode pauseKey, SDL_Keycode jumpKey, SDL_Keycode attackKey);
    // A pad set: pad button names and the D-pad's axis names.
    InputSet(std::string type, std::string submitButton, std::string backButton, std::string extraButton,
             std::string pauseButton, std::string jumpButton, std::string attackButton,
             std::string horizontalAxis, std::string verticalAxis);

    // The controls behind one of the six action buttons ("submit" ... "attack"); none for any other name.
    SDL_Keycode KeyFor(std::string_view button) const;
    const std::string& PadButtonFor(std::string_view button) const;
    // The pad button name behind an action button, as read when it was last set; none for an empty or
    // unknown name (or a name that is no action button).
    const std::optional<eng::KeyQuery>& PadQueryFor(std::string_view button) const;
    // Rebinds an action button to another pad button name; other names change nothing.
    void SetPadButton(std::string_view button, std::string name);
    // The key behind one of the four directions ("up", "down", "left", "right").
    SDL_Keycode DirectionKeyFor(std::string_view direction) const;

private:
    std::string* PadButtonSlot(std::string_view button);
    void ResolvePadButtons();

    // In the order submit, back, extra, pause, jump, attack.
    std::array<std::optional<eng::KeyQuery>, 6> padQueries;
};

} // namespace game
