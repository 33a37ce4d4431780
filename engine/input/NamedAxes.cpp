/*
 * Computes named axes and the Fire1 button from keys, mouse and pads, with one constant table row
 * describing each axis. FindNamedAxis turns a name into a NamedAxis, and ReadNamedAxis uses that
 * number as an index into the table. The reading starts from the keys, and a pad signal replaces
 * it only when pushed further. Fire1 has no row and goes through ReadVirtualButton instead.
 * Nothing is remembered between calls; the state comes from the InputSystem passed in.
 */
#include "engine/input/NamedAxes.h"

#include "engine/input/InputSystem.h"
#include "engine/input/PadButtons.h"

#include <array>
#include <cmath>

namespace eng {
namespace {

enum class PadSignal { None, StickX, StickUp, DpadX, DpadUp };

// A default source carries the signal None and fills the unused places of a row. Without onlyKind
// the source counts on every kind of pad.
struct PadSource {
    PadSignal signal = PadSignal::None;
    std::optional<PadKind> onlyKind; // the D-pad axes are numbered differently by each kind of pad
};

struct AxisDefinition {
    NamedAxis id;
    std::string_view name;
    std::array<SDL_Keycode, 2> positiveKeys;
    std::array<SDL_Keycode, 2> negativeKeys;
    std::array<PadSource, 2> padSources;
};

constexpr SDL_Keycode NO_KEY = SDLK_UNKNOWN;

constexpr std::array AXES{
    AxisDefinition{NamedAxis::Horizontal,
                   AXIS_HORIZONTAL,
                   {SDLK_RIGHT, SDLK_d},
                   {SDLK_LEFT, SDLK_a},
                   {PadSource{PadSignal::StickX}}},
    AxisDefinition{NamedAxis::Vertical,
                   AXIS_VERTICAL,
                   {SDLK_UP, SDLK_w},
                   {SDLK_DOWN, SDLK_s},
                   {PadSource{PadSignal::StickUp}}},
    AxisDefinition{NamedAxis::JoystickHorizontal,
                   AXIS_JOYSTICK_HORIZONTAL,
                   {NO_KEY, NO_KEY},
                   {NO_KEY, NO_KEY},
                   {PadSource{PadSignal::StickX}}},
    AxisDefinition{NamedAxis::JoystickVertical,
                   AXIS_JOYSTICK_VERTICAL,
                   {NO_KEY, NO_KEY},
                   {NO_KEY, NO_KEY},
                   {PadSource{PadSignal::StickUp}}},
    AxisDefinition{NamedAxis::Axis6,
                   AXIS_6,
                   {NO_KEY, NO_KEY},
                   {NO_KEY, NO_KEY},
                   {PadSource{PadSignal::DpadX, PadKind::Xbox}}},
    AxisDefinition{
        NamedAxis::Axis7,
        AXIS_7,
        {NO_KEY, NO_KEY},
        {NO_KEY, NO_KEY},
        {PadSource{PadSignal::DpadUp, PadKind::Xbox}, PadSource{PadSignal::DpadX, PadKind::PlayStation}}},
    AxisDefinition{NamedAxis::Axis8,
                   AXIS_8,
                   {NO_KEY, NO_KEY},
                   {NO_KEY, NO_KEY},
                   {PadSource{PadSignal::DpadUp, PadKind::PlayStation}}},
};

// In NamedAxis order, so an axis's number is its place here.
static_assert([] {
    for (std::size_t i = 0; i < AXES.size(); ++i)
        if (static_cast<std::size_t>(AXES[i].id) != i) return false;
    // Fire1 must directly follow the axes that have rows: with seven rows its number has to be 7.
    return AXES.size() == static_cast<std::size_t>(NamedAxis::Fire1);
}());

// Opposite directions held together cancel out to 0.
float Direction(bool positive, bool negative) {
    return float(positive) - float(negative);
}

bool AnyKeyHeld(const InputSystem& input, const std::array<SDL_Keycode, 2>& keys) {
    for (SDL_Keycode key : keys)
        if (key != NO_KEY && input.GetKey(key)) return true;
    return false;
}

// The dead zone works on one stick axis at a time, not on the stick's overall deflection. The mode
// matters only for sticks, as the D-pad is already -1, 0 or 1.
float ReadPadSignal(const InputSystem& input, int slot, PadSignal signal, AxisMode mode) {
    auto held = [&](SDL_GameControllerButton button) {
        return input.PadControlState(slot, button, ButtonEdge::Held);
    };
    switch (signal) {
    case PadSignal::StickX:
        return ApplyDeadZone(input.PadAxis(slot, SDL_CONTROLLER_AXIS_LEFTX), input.DeadZone(), mode);
    case PadSignal::StickUp:
        // SDL's y grows downwards, so a stick pushed fully up reads -1 and becomes 1 here.
        return -ApplyDeadZone(input.PadAxis(slot, SDL_CONTROLLER_AXIS_LEFTY), input.DeadZone(), mode);
    case PadSignal::DpadX:
        return Direction(held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), held(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    case PadSignal::DpadUp:
        return Direction(held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    case PadSignal::None:
        break;
    }
    return 0.0f;
}

// Number 0 stands for a different control on each kind of pad, so it is resolved per slot. A kind
// without that number counts as not pressed.
bool PadButtonZero(const InputSystem& input, int slot, ButtonEdge edge) {
    std::optional<int> control = PadControlOfNumber(input.PadSlotKind(slot), 0);
    return control && input.PadControlState(slot, *control, edge);
}

} // namespace

// With a dead zone of 0.2, a value of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 in Smooth mode and stays
// 0.6 in Raw mode. The sign survives in both.
float ApplyDeadZone(float value, float deadZone, AxisMode mode) {
    float magnitude = std::fabs(value);
    if (magnitude <= deadZone) return 0.0f;
    // A dead zone of 1 or more would make the divisor below zero or negative.
    if (mode == AxisMode::Raw || deadZone >= 1.0f) return value;
    float scaled = std::fmin((magnitude - deadZone) / (1.0f - deadZone), 1.0f);
    return std::copysign(scaled, value);
}

std::optional<NamedAxis> FindNamedAxis(std::string_view name) {
    if (name == BUTTON_FIRE1) return NamedAxis::Fire1;
    for (const AxisDefinition& axis : AXES)
        if (axis.name == name) return axis.id;
    return std::nullopt;
}

std::optional<float> ReadNamedAxis(const InputSystem& input, std::string_view name, AxisMode mode) {
    const std::optional<NamedAxis> axis = FindNamedAxis(name);
    if (!axis) return std::nullopt;
    return ReadNamedAxis(input, *axis, mode);
}

// The id must be one of the enumerators, because it indexes the table unchecked. For Fire1,
// value() always finds a result, since ReadVirtualButton returns nothing only for other names.
float ReadNamedAxis(const InputSystem& input, NamedAxis id, AxisMode mode) {
    if (id == NamedAxis::Fire1)
        return ReadVirtualButton(input, BUTTON_FIRE1, ButtonEdge::Held).value() ? 1.0f : 0.0f;
    const AxisDefinition* axis = &AXES[static_cast<std::size_t>(id)];
    float best = Direction(AnyKeyHeld(input, axis->positiveKeys), AnyKeyHeld(input, axis->negativeKeys));
    for (int slot = 0; slot < input.PadSlotCount(); ++slot) {
        for (const PadSource& source : axis->padSources) {
            if (source.signal == PadSignal::None) continue;
            if (source.onlyKind && *source.onlyKind != input.PadSlotKind(slot)) continue;
            float value = ReadPadSignal(input, slot, source.signal, mode);
            // The comparison is strict, so on a tie the earlier source wins: keys before pads,
            // lower slots before higher ones. A held Right key (1) therefore beats a stick at -1,
            // while Left and Right together (0) give way to a stick reading of -0.3.
            if (std::fabs(value) > std::fabs(best)) best = value;
        }
    }
    return best;
}

// The sources are not merged into one button: the edge is asked of each by itself, and the first
// that shows it decides.
std::optional<bool> ReadVirtualButton(const InputSystem& input, std::string_view name, ButtonEdge edge) {
    if (name != BUTTON_FIRE1) return std::nullopt;
    if (input.GetKey(SDLK_LCTRL, edge) || input.GetMouseButton(0, edge)) return true;
    for (int slot = 0; slot < input.PadSlotCount(); ++slot)
        if (PadButtonZero(input, slot, edge)) return true;
    return false;
}

} // namespace eng
