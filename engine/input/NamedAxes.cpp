/*
 * Answers named axes and virtual buttons by asking an InputSystem for its current keys, mouse and
 * pads; nothing is stored between calls. AXES describes each axis as data, and ReadNamedAxis walks
 * that description: keys first, then every pad slot, keeping the value furthest from zero.
 * ReadVirtualButton does the same for a button and stops at the first source that matches. A new
 * axis therefore needs a table entry, and a new PadSignal only if it reads another control.
 */
#include "engine/input/NamedAxes.h"

#include "engine/input/InputSystem.h"
#include "engine/input/PadButtons.h"

#include <array>
#include <cmath>

namespace eng {
namespace {

// The Up signals are positive upwards, whatever the sign of the underlying SDL reading.
enum class PadSignal { None, StickX, StickUp, DpadX, DpadUp };

struct PadSource {
    PadSignal signal = PadSignal::None;
    std::optional<PadKind> onlyKind; // the D-pad axes are numbered differently by each kind of pad
};

// Each list has room for two sources. A pad source left out of an initializer keeps the signal
// None and is skipped; missing keys are written as NO_KEY.
struct AxisDefinition {
    std::string_view name;
    std::array<SDL_Keycode, 2> positiveKeys;
    std::array<SDL_Keycode, 2> negativeKeys;
    std::array<PadSource, 2> padSources;
};

constexpr SDL_Keycode NO_KEY = SDLK_UNKNOWN;

// Axis7 lists two sources, but a given pad matches only one of them, because each is limited to a
// different kind.
const std::array AXES{
    AxisDefinition{
        AXIS_HORIZONTAL, {SDLK_RIGHT, SDLK_d}, {SDLK_LEFT, SDLK_a}, {PadSource{PadSignal::StickX}}},
    AxisDefinition{AXIS_VERTICAL, {SDLK_UP, SDLK_w}, {SDLK_DOWN, SDLK_s}, {PadSource{PadSignal::StickUp}}},
    AxisDefinition{
        AXIS_JOYSTICK_HORIZONTAL, {NO_KEY, NO_KEY}, {NO_KEY, NO_KEY}, {PadSource{PadSignal::StickX}}},
    AxisDefinition{
        AXIS_JOYSTICK_VERTICAL, {NO_KEY, NO_KEY}, {NO_KEY, NO_KEY}, {PadSource{PadSignal::StickUp}}},
    AxisDefinition{AXIS_6, {NO_KEY, NO_KEY}, {NO_KEY, NO_KEY}, {PadSource{PadSignal::DpadX, PadKind::Xbox}}},
    AxisDefinition{
        AXIS_7,
        {NO_KEY, NO_KEY},
        {NO_KEY, NO_KEY},
        {PadSource{PadSignal::DpadUp, PadKind::Xbox}, PadSource{PadSignal::DpadX, PadKind::PlayStation}}},
    AxisDefinition{
        AXIS_8, {NO_KEY, NO_KEY}, {NO_KEY, NO_KEY}, {PadSource{PadSignal::DpadUp, PadKind::PlayStation}}},
};

const AxisDefinition* FindAxis(std::string_view name) {
    for (const AxisDefinition& axis : AXES)
        if (axis.name == name) return &axis;
    return nullptr;
}

// Opposite directions held together cancel out to 0.
float Direction(bool positive, bool negative) {
    return float(positive) - float(negative);
}

bool AnyKeyHeld(const InputSystem& input, const std::array<SDL_Keycode, 2>& keys) {
    for (SDL_Keycode key : keys)
        if (key != NO_KEY && input.GetKey(key)) return true;
    return false;
}

float ReadPadSignal(const InputSystem& input, int slot, PadSignal signal, AxisMode mode) {
    auto held = [&](SDL_GameControllerButton button) {
        return input.PadControlState(slot, button, ButtonEdge::Held);
    };
    switch (signal) {
    case PadSignal::StickX:
        return ApplyDeadZone(input.PadAxis(slot, SDL_CONTROLLER_AXIS_LEFTX), input.DeadZone(), mode);
    case PadSignal::StickUp:
        // SDL's stick y grows downwards, so the sign is turned. The dead zone treats both signs
        // alike, so it can be applied before that.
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

// Number 0 is a different control on each kind of pad, the bottom face button on Xbox and the left
// one on PlayStation, so it has to be translated for each slot.
bool PadButtonZero(const InputSystem& input, int slot, ButtonEdge edge) {
    std::optional<int> control = PadControlOfNumber(input.PadSlotKind(slot), 0);
    return control && input.PadControlState(slot, *control, edge);
}

} // namespace

// With a dead zone of 0.2, a value of -0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and so -0.5 in Smooth
// mode, but stays -0.6 in Raw mode. A magnitude equal to the dead zone still reads 0. The test for
// 1 or more keeps the divisor above zero.
float ApplyDeadZone(float value, float deadZone, AxisMode mode) {
    float magnitude = std::fabs(value);
    if (magnitude <= deadZone) return 0.0f;
    if (mode == AxisMode::Raw || deadZone >= 1.0f) return value;
    float scaled = std::fmin((magnitude - deadZone) / (1.0f - deadZone), 1.0f);
    return std::copysign(scaled, value);
}

std::optional<float> ReadNamedAxis(const InputSystem& input, std::string_view name, AxisMode mode) {
    // The button doubles as an axis. The value is always present here, since the name has just
    // been matched.
    if (name == BUTTON_FIRE1) return ReadVirtualButton(input, name, ButtonEdge::Held).value() ? 1.0f : 0.0f;
    const AxisDefinition* axis = FindAxis(name);
    if (!axis) return std::nullopt;
    float best = Direction(AnyKeyHeld(input, axis->positiveKeys), AnyKeyHeld(input, axis->negativeKeys));
    for (int slot = 0; slot < input.PadSlotCount(); ++slot) {
        for (const PadSource& source : axis->padSources) {
            if (source.signal == PadSignal::None) continue;
            if (source.onlyKind && *source.onlyKind != input.PadSlotKind(slot)) continue;
            float value = ReadPadSignal(input, slot, source.signal, mode);
            // Strictly greater, so the earlier source wins a tie: with Right held and a stick
            // fully left, Horizontal stays 1. Opposed keys leave 0, which any stick past its dead
            // zone beats.
            if (std::fabs(value) > std::fabs(best)) best = value;
        }
    }
    return best;
}

// The edge is asked of each source on its own, not of the combined state of all of them.
std::optional<bool> ReadVirtualButton(const InputSystem& input, std::string_view name, ButtonEdge edge) {
    if (name != BUTTON_FIRE1) return std::nullopt;
    if (input.GetKey(SDLK_LCTRL, edge) || input.GetMouseButton(0, edge)) return true;
    for (int slot = 0; slot < input.PadSlotCount(); ++slot)
        if (PadButtonZero(input, slot, edge)) return true;
    return false;
}

} // namespace eng
