#include "engine/anim/AnimValueJson.h"

#include <cmath>

namespace eng {
namespace {

bool FiniteNumber(const Json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

bool NumberList(const Json& v, size_t size) {
    if (!v.is_array() || v.size() != size) return false;
    for (auto& e : v)
        if (!FiniteNumber(e)) return false;
    return true;
}

// The shared colour reader trusts an object's "a" to be a number; data is checked here first so a stray
// text there is a load error rather than a thrown exception.
std::optional<Color> ReadColor(const Json& v) {
    if (v.is_array() && !NumberList(v, 3) && !NumberList(v, 4)) return std::nullopt;
    if (v.is_object()) {
        for (const char* k : {"r", "g", "b"})
            if (!v.contains(k) || !FiniteNumber(v[k])) return std::nullopt;
        if (v.contains("a") && !FiniteNumber(v["a"])) return std::nullopt;
    }
    return ParseColorValue(v);
}

// Built in place: moving a finished variant that may hold a text makes g++ 12 under the sanitizers warn of
// an uninitialized string on the paths where it holds none.
template <class T> std::optional<AnimValue> Value(T v) {
    return std::optional<AnimValue>(std::in_place, std::in_place_type<T>, std::move(v));
}

AnimValueKind InferKind(const Json& v) {
    if (v.is_boolean()) return AnimValueKind::Bool;
    if (v.is_number()) return AnimValueKind::Float;
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        return !s.empty() && s[0] == '#' && ReadColor(v) ? AnimValueKind::Color : AnimValueKind::Text;
    }
    if (v.is_object()) return AnimValueKind::Color;
    if (v.is_array() && v.size() == 2) return AnimValueKind::Vec2;
    if (v.is_array() && v.size() == 4) return AnimValueKind::Color;
    return AnimValueKind::Vec3;
}

} // namespace

std::optional<AnimValue> ReadAnimValue(const Json& v, std::optional<AnimValueKind> want, std::string& error) {
    AnimValueKind kind = want ? *want : InferKind(v);
    switch (kind) {
    case AnimValueKind::Float:
        if (FiniteNumber(v)) return Value(v.get<float>());
        break;
    case AnimValueKind::Vec2:
        if (NumberList(v, 2)) return Value(Vec2{v[0].get<float>(), v[1].get<float>()});
        break;
    case AnimValueKind::Vec3:
        if (NumberList(v, 3)) return Value(Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
        break;
    case AnimValueKind::Color:
        if (auto c = ReadColor(v)) return Value(*c);
        break;
    case AnimValueKind::Bool:
        if (v.is_boolean()) return Value(v.get<bool>());
        break;
    case AnimValueKind::Text:
        if (v.is_string()) return Value(v.get<std::string>());
        break;
    }
    error = std::string("expected ") + KindName(kind) + ", got " + (v.is_discarded() ? "nothing" : v.dump());
    if (error.size() > 120) error = error.substr(0, 117) + "...";
    return std::nullopt;
}

std::optional<AnimValueKind> AnimValueKindFromName(const std::string& name) {
    if (name == "float") return AnimValueKind::Float;
    if (name == "vec2") return AnimValueKind::Vec2;
    if (name == "vec3") return AnimValueKind::Vec3;
    if (name == "color") return AnimValueKind::Color;
    if (name == "bool") return AnimValueKind::Bool;
    if (name == "string") return AnimValueKind::Text;
    return std::nullopt;
}

} // namespace eng
