/*
 * The non-template half of reading and writing fields: vectors and colours from JSON, floats to
 * JSON, and the error texts. A vector reader checks the whole value before it assigns, so a
 * mismatch leaves the target as it was and comes back as text from TypeMismatch. A bad colour
 * comes back as an empty optional instead, and the caller words the error. No state is kept
 * between calls.
 */
#include "engine/core/Fields.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

std::string JsonTypeName(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "an unknown value";
    }
}

FieldError TypeMismatch(const char* expected, const Json& got) {
    return std::string("expected ") + expected + ", got " + JsonTypeName(got);
}

OrderedJson FloatToJson(float v) {
    char buf[32];
    // to_chars writes no terminating zero; res.ptr marks where the text ends.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // The shortest text that reads back as this float, turned into the double it spells, so the JSON writer
    // prints "0.1" rather than "0.10000000149011612".
    return OrderedJson(std::strtod(std::string(buf, res.ptr).c_str(), nullptr));
}

// The optional tells a missing or wrong value from a number, so a coordinate of 0 still passes the
// callers' tests.
static std::optional<float> Number(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    return v.get<float>();
}

FieldError FieldTraits<Vec2>::Read(Vec2& out, const Json& v, FieldContext&) {
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>()};
        return {};
    }
    // A missing key becomes a JSON null here, which Number refuses. This must come before v["x"]
    // below, because indexing a const object by an absent key is undefined. Other keys are
    // ignored.
    if (v.is_object() && Number(v.value("x", Json())) && Number(v.value("y", Json()))) {
        out = {v["x"].get<float>(), v["y"].get<float>()};
        return {};
    }
    return TypeMismatch("[x, y]", v);
}

FieldError FieldTraits<Vec3>::Read(Vec3& out, const Json& v, FieldContext&) {
    if (v.is_array() && (v.size() == 2 || v.size() == 3)) {
        for (auto& e : v)
            if (!e.is_number()) return TypeMismatch("[x, y, z]", v);
        // Two numbers are enough: [3, 4] gives (3, 4, 0).
        out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
        return {};
    }
    if (v.is_object() && Number(v.value("x", Json())) && Number(v.value("y", Json())) &&
        (!v.contains("z") || v["z"].is_number())) {
        out = {v["x"].get<float>(), v["y"].get<float>(), v.value("z", 0.0f)};
        return {};
    }
    return TypeMismatch("[x, y, z]", v);
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColorValue(const Json& v) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
        float c[4] = {1, 1, 1, 1};
        // Each pass takes two digits after the '#': seven characters give three passes and leave
        // alpha at 1, nine give four. "#FF8000" becomes 1, 128/255 (about 0.502), 0 and 1.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (auto& e : v)
            if (!e.is_number()) return std::nullopt;
        // Numbers in a list or object are taken as they are, not clamped to 0..1; a missing alpha
        // means opaque.
        return Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                     v.size() == 4 ? v[3].get<float>() : 1.0f};
    }
    if (v.is_object()) {
        for (const char* k : {"r", "g", "b"})
            if (!v.contains(k) || !v[k].is_number()) return std::nullopt;
        if (v.contains("a") && !v["a"].is_number()) return std::nullopt;
        return Color{v["r"].get<float>(), v["g"].get<float>(), v["b"].get<float>(), v.value("a", 1.0f)};
    }
    return std::nullopt;
}

void ReportUnresolved(const std::string& file, const std::string& name) {
    Log::Error(file + ": no object named \"" + name + "\" for a reference");
}

} // namespace eng
