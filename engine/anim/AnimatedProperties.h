#pragma once
// Properties that animation clips can drive, by component type name and property name
// ("SpriteRenderer.sprite", "SpriteRenderer.color", "Camera.orthographicSize"). The modules that own the
// components register their setters, so the animation module knows no other module. The transform's
// position, scale and rotation ("Transform.position", "Transform.scale", "Transform.rotation"), the object's
// active flag ("GameObject.active") and any component's enabled flag ("<Component>.enabled") are built in.

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace eng {

class Component;

// A value a track sets: a number, a vector, a colour, a bool or a text (a sprite's name).
using AnimValue = std::variant<float, Vec2, Vec3, Color, bool, std::string>;

// The kinds of AnimValue, in the variant's order.
enum class AnimValueKind { Float, Vec2, Vec3, Color, Bool, Text };

inline AnimValueKind KindOf(const AnimValue& v) {
    return static_cast<AnimValueKind>(v.index());
}
const char* KindName(AnimValueKind kind);

class AnimatedProperties {
public:
    using Setter = std::function<void(Component&, const AnimValue&)>;

    // `component` is the registered type name of the component (TypeInfo name).
    static void Register(const std::string& component, const std::string& property, Setter setter);
    // Declaring the kind lets clips be checked when they load: a track of another kind is a load error
    // instead of a value the setter quietly drops, and "[1, 0, 0]" can be read as the colour it means.
    static void Register(const std::string& component, const std::string& property, AnimValueKind kind,
                         Setter setter);
    // Null when nothing registered that property.
    static const Setter* Find(const std::string& component, const std::string& property);
    // The declared kind; nothing when undeclared or unregistered.
    static std::optional<AnimValueKind> DeclaredKind(const std::string& component,
                                                     const std::string& property);
};

} // namespace eng
