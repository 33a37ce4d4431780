#pragma once
// Properties that animation clips can drive, by component type name and property name
// ("SpriteRenderer.sprite", "SpriteRenderer.color", "Camera.orthographicSize"). The modules that own the
// components register their setters, so the animation module knows no other module. The transform's
// position, scale and rotation, the object's active flag and any component's enabled flag are built in.

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <variant>

namespace eng {

class Component;

// A value a track sets: a number, a vector, a colour, a bool or a text (a sprite's name).
using AnimValue = std::variant<float, Vec2, Vec3, Color, bool, std::string>;

class AnimatedProperties {
public:
    using Setter = std::function<void(Component&, const AnimValue&)>;

    // `component` is the registered type name of the component (TypeInfo name).
    static void Register(const std::string& component, const std::string& property, Setter setter);
    // Null when nothing registered that property.
    static const Setter* Find(const std::string& component, const std::string& property);
};

} // namespace eng
