#pragma once
// Track values as clips write them: a number, [x, y], [x, y, z], a colour ("#RRGGBB", "#RRGGBBAA", [r, g, b,
// a] or {"r": .., "g": .., "b": .., "a": ..}), a bool or a text. Left to itself a three-number list reads as
// a vector; a property that declares its kind, or a track that names one, reads it as that kind instead.

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/Fields.h"

#include <optional>
#include <string>

namespace eng {

// The value, or nothing with `error` saying what was wrong.
std::optional<AnimValue> ReadAnimValue(const Json& v, std::optional<AnimValueKind> want, std::string& error);

// "float", "vec2", "vec3", "color", "bool", "string" (the names a track's "type" uses).
std::optional<AnimValueKind> AnimValueKindFromName(const std::string& name);

} // namespace eng
