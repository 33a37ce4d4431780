#pragma once
// The named axes and virtual buttons the engine's input configuration offers. An axis reads several sources
// (keys, sticks, the D-pad of any pad) and reports the one pushed furthest.
//
//   Horizontal           Right/D minus Left/A, or any pad's left stick x
//   Vertical             Up/W minus Down/S, or any pad's left stick y (up positive)
//   Joystick Horizontal  any pad's left stick x
//   Joystick Vertical    any pad's left stick y (up positive)
//   Axis6                D-pad of Xbox-kind pads, horizontal (right positive)
//   Axis7                D-pad of Xbox-kind pads, vertical (up positive), and of PlayStation-kind pads,
//   horizontal Axis8                D-pad of PlayStation-kind pads, vertical (up positive) Fire1 1 while Left
//   Ctrl, the primary mouse button or pad button 0 is held (also a button)
//
// Sticks pass through a dead zone; keys and the D-pad read -1, 0 or 1.

#include "engine/input/ButtonStates.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

class InputSystem;

inline constexpr std::string_view AXIS_HORIZONTAL = "Horizontal";
inline constexpr std::string_view AXIS_VERTICAL = "Vertical";
inline constexpr std::string_view AXIS_JOYSTICK_HORIZONTAL = "Joystick Horizontal";
inline constexpr std::string_view AXIS_JOYSTICK_VERTICAL = "Joystick Vertical";
inline constexpr std::string_view AXIS_6 = "Axis6";
inline constexpr std::string_view AXIS_7 = "Axis7";
inline constexpr std::string_view AXIS_8 = "Axis8";
inline constexpr std::string_view BUTTON_FIRE1 = "Fire1";

enum class AxisMode {
    // Past the dead zone the value starts again from 0, so a stick moves smoothly from rest to full.
    Smooth,
    // Inside the dead zone 0, outside it the stick's own reading.
    Raw,
};

// The same axes by number, for what reads one every frame: its name is looked up once, here.
enum class NamedAxis : std::uint8_t {
    Horizontal,
    Vertical,
    JoystickHorizontal,
    JoystickVertical,
    Axis6,
    Axis7,
    Axis8,
    Fire1, // the virtual button, read as 0 or 1
};

// Nothing for a name that is not one of the axes above.
std::optional<NamedAxis> FindNamedAxis(std::string_view name);

// The stick value after the dead zone.
float ApplyDeadZone(float value, float deadZone, AxisMode mode);

// Nothing for a name that is not one of the axes above.
std::optional<float> ReadNamedAxis(const InputSystem& input, std::string_view name, AxisMode mode);
float ReadNamedAxis(const InputSystem& input, NamedAxis axis, AxisMode mode);

// Nothing for a name that is not a virtual button.
std::optional<bool> ReadVirtualButton(const InputSystem& input, std::string_view name, ButtonEdge edge);

} // namespace eng
