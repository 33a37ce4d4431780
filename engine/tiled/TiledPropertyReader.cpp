/*
 * Reads the "properties" array of a Tiled element into typed values. ReadTiledProperties maps each
 * item's type name through TYPE_NAMES, and ReadValue then picks the JSON read that fits, so the
 * type held by the variant follows the type tag. Properties of type "class" are skipped with a
 * warning, but an unknown type or a malformed value fails the load. ParseTiledColor reports bad
 * text as an empty result and leaves the message to its caller.
 */
#include "engine/tiled/TiledPropertyReader.h"

#include <array>
#include <limits>
#include <utility>

namespace eng {
namespace {

// A new property type needs an entry here and a larger array size, or maps using it are refused as
// unknown.
constexpr std::array<std::pair<std::string_view, TiledPropertyType>, 7> TYPE_NAMES{{
    {"string", TiledPropertyType::String},
    {"int", TiledPropertyType::Int},
    {"float", TiledPropertyType::Float},
    {"bool", TiledPropertyType::Bool},
    {"color", TiledPropertyType::Color},
    {"file", TiledPropertyType::File},
    {"object", TiledPropertyType::Object},
}};

std::optional<TiledPropertyType> TypeNamed(std::string_view name) {
    for (auto [text, type] : TYPE_NAMES)
        if (text == name) return type;
    return std::nullopt;
}

// Returns -1 for anything but a hex digit, which lets the caller test both digits before combining
// them.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

TiledProperty::Value ReadValue(const TiledJsonReader& json, TiledPropertyType type) {
    constexpr int LOWEST = std::numeric_limits<int>::min();
    constexpr int HIGHEST = std::numeric_limits<int>::max();
    switch (type) {
    case TiledPropertyType::String:
    case TiledPropertyType::File:
        return json.String("value");
    case TiledPropertyType::Int:
        return json.Int("value", LOWEST, HIGHEST);
    case TiledPropertyType::Float:
        return json.Number("value");
    case TiledPropertyType::Bool:
        // OptionalBool would quietly turn an absent value into false, so absence is checked first.
        if (!json.Has("value")) json.Fail("value", "missing");
        return json.OptionalBool("value", false);
    case TiledPropertyType::Color: {
        const std::string text = json.String("value");
        std::optional<TiledColor> color = ParseTiledColor(text);
        if (!color) json.Fail("value", "expected a colour as #AARRGGBB or #RRGGBB, found \"" + text + "\"");
        return *color;
    }
    case TiledPropertyType::Object:
        return TiledObjectRef{json.Int("value", 0, HIGHEST)};
    }
    return std::string{};
}

} // namespace

std::optional<TiledColor> ParseTiledColor(std::string_view text) {
    if (text.empty()) return TiledColor{};
    if (text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::array<std::uint8_t, 4> bytes{0xff, 0, 0, 0}; // alpha first, as Tiled writes it
    // Six digits start at slot 1 and leave alpha at 0xff; eight start at slot 0 and overwrite it.
    // "#FF8000" fills ff, ff, 80, 00.
    const std::size_t first = text.size() == 9 ? 0 : 1;
    // The length is 7 or 9 here, so digits come in whole pairs and the low digit's index stays in
    // range.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[first + i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Reorders from alpha first to alpha last: "#80FF0000" gives r 255, g 0, b 0, a 128.
    return TiledColor{bytes[1], bytes[2], bytes[3], bytes[0]};
}

TiledProperties ReadTiledProperties(const TiledJsonReader& owner, TiledParseContext& context) {
    TiledProperties properties;
    for (const TiledJsonReader& item : owner.OptionalItems("properties")) {
        TiledProperty property;
        property.name = item.String("name");
        const std::string typeName = item.OptionalString("type", "string");
        // Must come before TypeNamed, which does not know "class" and would make the load fail.
        if (typeName == "class") {
            context.Warn(item.File() + ": " + item.Path() + ": property \"" + property.name +
                         "\" is of a custom class type, which we don't use; ignored");
            continue;
        }
        std::optional<TiledPropertyType> type = TypeNamed(typeName);
        if (!type) item.Fail("type", "unknown property type \"" + typeName + "\"");
        property.type = *type;
        property.value = ReadValue(item, *type);
        properties.Add(std::move(property));
    }
    return properties;
}

} // namespace eng
