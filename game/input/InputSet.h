#pragma once
// One device type's mapping of the logical buttons: keyboard keys for the "pc" set (any number per control,
// from the logical key table and the player's rebindings), pad button names and the D-pad's axes for the pad
// sets. An empty name or an empty list of keys means the set has no such control. The pad button names are
// read into engine key queries when the set is made, and again on every SetPadButton, so that asking about a
// button each frame parses no names.

#include "engine/input/KeyName.h"
#include "engine/input/NamedAxes.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The ten logical controls, in the order the sets keep them and the settings list them: the six actions,
// then the four directions.
inline constexpr std::array<const char*, 10> LOGICAL_CONTROLS = {"submit", "back", "extra", "pause", "jump",
                                                                 "attack", "up",   "down",  "left",  "right"};
inline constexpr std::size_t ACTION_CONTROLS = 6;
// The place of a control in LOGICAL_CONTROLS, or -1.
int ControlIndex(std::string_view control);

struct InputSet {
    std::string inputType;
    std::string submit;
    std::string back;
    std::string extra;
    std::string pause;
    std::string jump;
    std::string attack;
    // The keys of each control, in LOGICAL_CONTROLS order. The direction keys step through menus the way a
    // pad's D-pad does, and "left" and "right" also move the hero.
    std::array<std::vector<SDL_Keycode>, LOGICAL_CONTROLS.size()> keys;
    std::string dPadVerticalAxis;
    std::string dPadHorizontalAxis;
    // The two axes above, looked up when the set is made (none: no such axis, or none named).
    std::optional<eng::NamedAxis> dPadVertical;
    std::optional<eng::NamedAxis> dPadHorizontal;

    // A keyboard set.
    InputSet(std::string type, std::array<std::vector<SDL_Keycode>, LOGICAL_CONTROLS.size()> controlKeys);
    // A pad set: pad button names and the D-pad's axis names.
    InputSet(std::string type, std::string submitButton, std::string backButton, std::string extraButton,
             std::string pauseButton, std::string jumpButton, std::string attackButton,
             std::string horizontalAxis, std::string verticalAxis);

    // The keys behind one of the ten controls; none for any other name.
    const std::vector<SDL_Keycode>& KeysFor(std::string_view control) const;
    // Rebinds a control to these keys; other names change nothing.
    void SetKeys(std::string_view control, std::vector<SDL_Keycode> list);
    // The pad button name behind one of the six action buttons ("submit" ... "attack"); none for any other.
    const std::string& PadButtonFor(std::string_view button) const;
    // The pad button name behind an action button, as read when it was last set; none for an empty or
    // unknown name (or a name that is no action button).
    const std::optional<eng::KeyQuery>& PadQueryFor(std::string_view button) const;
    // Rebinds an action button to another pad button name; other names change nothing.
    void SetPadButton(std::string_view button, std::string name);

private:
    std::string* PadButtonSlot(std::string_view button);
    void ResolvePadButtons();

    // In the order submit, back, extra, pause, jump, attack.
    std::array<std::optional<eng::KeyQuery>, 6> padQueries;
};

} // namespace game
