/*
 * Turns a control of an input set into the text a player reads. ControlLabel finds the set and the
 * control's index, then splits by device: keys go through KeyLabel, pad actions through
 * PadButtonLabel, and pad directions straight to arrows. Labels are built from the set at each
 * call and not kept here.
 */
#include "game/input/ControlLabels.h"

#include "game/input/InputController.h"
#include "game/input/InputSet.h"

#include <array>
#include <charconv>

namespace game {
namespace {

constexpr std::string_view PAD_BUTTON_PREFIX = "joystick button ";

// By button number, as engine/input/PadButtons numbers them for each kind.
constexpr std::array<const char*, 10> XBOX_GLYPHS = {"A",  "B",    "X",    "Y",  "LB",
                                                     "RB", "View", "Menu", "LS", "RS"};
constexpr std::array<const char*, 14> PS_GLYPHS = {"□",  "✕",     "○",       "△",  "L1", "R1", "L2",
                                                   "R2", "Share", "Options", "L3", "R3", "PS", "Touchpad"};

std::string DirectionGlyph(std::string_view direction) {
    if (direction == InputController::BUTTON_DPAD_UP) return "↑";
    if (direction == InputController::BUTTON_DPAD_DOWN) return "↓";
    if (direction == InputController::BUTTON_DPAD_LEFT) return "←";
    if (direction == InputController::BUTTON_DPAD_RIGHT) return "→";
    return {};
}

} // namespace

// The cases replace SDL's own names, which are words such as "Return", "Escape" and "Up".
std::string KeyLabel(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
        return "Enter";
    case SDLK_ESCAPE:
        return "Esc";
    case SDLK_UP:
        return "↑";
    case SDLK_DOWN:
        return "↓";
    case SDLK_LEFT:
        return "←";
    case SDLK_RIGHT:
        return "→";
    default:
        break;
    }
    // SDL answers an unnamed key with an empty string, not null, so the text is tested as well as
    // the pointer.
    const char* name = SDL_GetKeyName(key);
    return name && *name ? name : "?";
}

std::string PadButtonLabel(std::string_view padType, std::string_view buttonName) {
    // substr stops at the end of a short name, so a name shorter than the prefix just fails the
    // comparison.
    if (buttonName.substr(0, PAD_BUTTON_PREFIX.size()) != PAD_BUTTON_PREFIX) return std::string(buttonName);
    const std::string_view digits = buttonName.substr(PAD_BUTTON_PREFIX.size());
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must fill the whole rest of the name: "joystick button 1x" stops at the x and is
    // returned unchanged, as is a name with no digits. A minus sign does parse, hence the separate
    // test.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0)
        return std::string(buttonName);
    // Every type but PlayStation uses the Xbox table. "joystick button 1" gives ✕ on the first and
    // B on the second; number 12 gives "PS" on the first, but is past the ten Xbox glyphs and
    // keeps its raw name.
    const bool ps = padType == InputController::INPUT_TYPE_PS;
    if (ps && number < int(PS_GLYPHS.size())) return PS_GLYPHS[std::size_t(number)];
    if (!ps && number < int(XBOX_GLYPHS.size())) return XBOX_GLYPHS[std::size_t(number)];
    return std::string(buttonName);
}

std::string ControlLabel(std::string_view inputType, std::string_view control, bool every) {
    InputController::Init();
    const InputSet* set = InputController::GetInputSet(inputType);
    const int index = ControlIndex(control);
    if (!set || index < 0) return {};
    if (inputType != InputController::INPUT_TYPE_PC) {
        // Indices from ACTION_CONTROLS up are taken as directions, which are drawn as arrows
        // without asking the set for a button.
        if (index >= int(ACTION_CONTROLS)) return DirectionGlyph(control);
        return PadButtonLabel(inputType, set->PadButtonFor(control));
    }
    std::string label;
    // A control with no keys leaves the label empty.
    for (SDL_Keycode key : set->KeysFor(control)) {
        if (!label.empty()) label += " / ";
        label += KeyLabel(key);
        if (!every) break;
    }
    return label;
}

} // namespace game
