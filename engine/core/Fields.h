#pragma once
// Fields from data: each component, descriptor or record type declares its fields once, in a static
// `Describe(eng::TypeBuilder<T>&)`; templates, scenes, levels, descriptors and saved records then set and
// read them by name. FieldTraits<M> knows how a member type reads from and writes to JSON.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class Resources;

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// What a field reader may need besides the value: where the data came from, and how to find the other
// objects of the same template or level. Object references are resolved once the whole tree exists.
struct FieldContext {
    std::string file;
    Resources* resources = nullptr; // where fields that name assets load them from; none: they load nothing
    std::function<GameObject*(const std::string&)> findObject;
    std::vector<std::function<void()>> deferred;

    void RunDeferred() {
        auto work = std::move(deferred);
        deferred.clear();
        for (auto& w : work)
            w();
    }
};

// An error text, or nothing when the value was read.
using FieldError = std::optional<std::string>;

template <class M, class Enable = void> struct FieldTraits;

// Enumerations list their names once: template <> struct EnumNames<EFoo> { static constexpr ... VALUES }.
template <class E> struct EnumNames;

FieldError TypeMismatch(const char* expected, const Json& got);
std::string JsonTypeName(const Json& v);
// A float written with the fewest digits that read back to the same float.
OrderedJson FloatToJson(float v);
// "#RRGGBB", "#RRGGBBAA", [r,g,b,a] in 0..1, or {"r":..,"g":..,"b":..,"a":..}.
std::optional<Color> ParseColorValue(const Json& v);
// Logs that a reference named in data found no object.
void ReportUnresolved(const std::string& file, const std::string& name);

template <> struct FieldTraits<bool> {
    static FieldError Read(bool& out, const Json& v, FieldContext&) {
        if (!v.is_boolean()) return TypeMismatch("a bool", v);
        out = v.get<bool>();
        return {};
    }
    static OrderedJson Write(const bool& v) { return v; }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static FieldError Read(I& out, const Json& v, FieldContext&) {
        // Written by other programs as 3.0: whole floats are accepted. Anything outside the type's range is
        // an error, never a wrapped or undefined conversion.
        double d = 0;
        if (v.is_number_unsigned())
            d = static_cast<double>(v.get<std::uint64_t>());
        else if (v.is_number_integer())
            d = static_cast<double>(v.get<std::int64_t>());
        else if (v.is_number_float())
            d = v.get<double>();
        else
            return TypeMismatch("an integer", v);
        if (!(d >= static_cast<double>(std::numeric_limits<I>::min()) &&
              d <= static_cast<double>(std::numeric_limits<I>::max())))
            return std::string("the number is out of range");
        if (v.is_number_float()) {
            if (d != std::floor(d)) return TypeMismatch("an integer", v);
            out = static_cast<I>(d);
        } else if (v.is_number_unsigned()) {
            out = static_cast<I>(v.get<std::uint64_t>());
        } else {
            out = static_cast<I>(v.get<std::int64_t>());
        }
        return {};
    }
    static OrderedJson Write(const I& v) { return v; }
};

template <> struct FieldTraits<float> {
    static FieldError Read(float& out, const Json& v, FieldContext&) {
        if (!v.is_number()) return TypeMismatch("a number", v);
        // Beyond a float's range the value would become infinite, which no JSON file can hold again.
        const double wide = v.get<double>();
        if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max())
            return std::string("the number is out of range");
        out = static_cast<float>(wide);
        return {};
    }
    static OrderedJson Write(const float& v) { return FloatToJson(v); }
};

template <> struct FieldTraits<double> {
    static FieldError Read(double& out, const Json& v, FieldContext&) {
        if (!v.is_number()) return TypeMismatch("a number", v);
        if (!std::isfinite(v.get<double>())) return std::string("the number is out of range");
        out = v.get<double>();
        return {};
    }
    static OrderedJson Write(const double& v) { return v; }
};

template <> struct FieldTraits<std::string> {
    static FieldError Read(std::string& out, const Json& v, FieldContext&) {
        if (!v.is_string()) return TypeMismatch("a string", v);
        out = v.get<std::string>();
        return {};
    }
    static OrderedJson Write(const std::string& v) { return v; }
};

template <> struct FieldTraits<Vec2> {
    static FieldError Read(Vec2& out, const Json& v, FieldContext&);
    static OrderedJson Write(const Vec2& v) {
        return OrderedJson::array({FloatToJson(v.x), FloatToJson(v.y)});
    }
};

template <> struct FieldTraits<Vec3> {
    static FieldError Read(Vec3& out, const Json& v, FieldContext&);
    static OrderedJson Write(const Vec3& v) {
        return OrderedJson::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
    }
};

template <> struct FieldTraits<Color> {
    static FieldError Read(Color& out, const Json& v, FieldContext&) {
        auto c = ParseColorValue(v);
        if (!c) return TypeMismatch("a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r,g,b,a])", v);
        out = *c;
        return {};
    }
    static OrderedJson Write(const Color& v) {
        return OrderedJson::array({FloatToJson(v.r), FloatToJson(v.g), FloatToJson(v.b), FloatToJson(v.a)});
    }
};

template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static FieldError Read(E& out, const Json& v, FieldContext&) {
        if (v.is_number_integer()) {
            out = static_cast<E>(v.get<int>());
            return {};
        }
        if (v.is_string()) {
            for (auto& [value, name] : EnumNames<E>::VALUES) {
                if (v.get<std::string>() == name) {
                    out = value;
                    return {};
                }
            }
            return "unknown value \"" + v.get<std::string>() + "\"";
        }
        return TypeMismatch("a name or an integer", v);
    }
    static OrderedJson Write(const E& v) { return static_cast<int>(v); }
};

template <class M> struct FieldTraits<std::vector<M>> {
    static FieldError Read(std::vector<M>& out, const Json& v, FieldContext& ctx) {
        if (!v.is_array()) return TypeMismatch("a list", v);
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            if (auto err = FieldTraits<M>::Read(out[i], v[i], ctx))
                return "[" + std::to_string(i) + "]: " + *err;
        return {};
    }
    static OrderedJson Write(const std::vector<M>& v) {
        OrderedJson a = OrderedJson::array();
        for (auto& e : v)
            a.push_back(FieldTraits<M>::Write(e));
        return a;
    }
};

// A reference to another object of the same template or level, by name (or path), resolved once the
// whole tree has been built; to a component, the first one of that kind on the named object.
template <class T> struct FieldTraits<Handle<T>> {
    static FieldError Read(Handle<T>& out, const Json& v, FieldContext& ctx) {
        if (v.is_null()) {
            out.Reset();
            return {};
        }
        if (!v.is_string()) return TypeMismatch("an object name", v);
        std::string name = v.get<std::string>();
        std::string file = ctx.file;
        ctx.deferred.push_back([&out, name, &ctx, file]() {
            GameObject* o = ctx.findObject ? ctx.findObject(name) : nullptr;
            if constexpr (std::is_same_v<T, GameObject>) {
                out = o;
            } else {
                T* t = o ? o->GetComponent<T>() : nullptr;
                out = Handle<T>(t, o ? static_cast<const Object*>(FindOwner(o, t)) : nullptr);
            }
            if (!out) ReportUnresolved(file, name);
        });
        return {};
    }
    static OrderedJson Write(const Handle<T>& h) {
        if constexpr (std::is_same_v<T, GameObject>)
            return h ? OrderedJson(h->Name()) : OrderedJson();
        else
            return OrderedJson();
    }

private:
    static const Component* FindOwner(GameObject* o, T* t) {
        for (auto& c : o->Components())
            if (dynamic_cast<T*>(c.get()) == t) return c.get();
        return nullptr;
    }
};

} // namespace eng
