/*
 * Walks a parsed JSON document through light cursors, each holding a node, the file name and the
 * path that led there, and checks kind and range as values are read. Member, Items and Elements
 * step down to new cursors with a longer path, while the typed getters fetch values through
 * Required or Optional. Failed checks end in Fail or FailHere, which throw TiledFormatError with
 * the file and path in front. ParseTiledJson supplies the document and reports syntax errors as
 * the same exception type. The document and the file name must outlive the cursors, which only
 * point at them.
 */
#include "engine/tiled/TiledJsonReader.h"

#include "engine/core/FileLimits.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Tells integers from fractional numbers, so a 3.5 where a whole number is wanted reads "expected
// an integer, found a number".
const char* KindOf(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a number";
    default:
        return "something else";
    }
}

std::string Expected(const char* wanted, const nlohmann::json& got) {
    return std::string("expected ") + wanted + ", found " + KindOf(got);
}

// Integers may come as 3.0 from hand-edited files; anything with a fraction is not one.
bool AsWholeNumber(const nlohmann::json& value, double& out) {
    // Kinds are never coerced: a bool or a string such as "3" is turned down here.
    if (!value.is_number()) return false;
    out = value.get<double>();
    return std::isfinite(out) && out == std::floor(out);
}

} // namespace

// Only the path is owned. Passing a temporary node or file name would leave the pointers dangling.
TiledJsonReader::TiledJsonReader(const nlohmann::json& node_, const std::string& file_, std::string path_)
    : node(&node_), file(&file_), path(std::move(path_)) {}

// The root's path is empty, so its members get no leading dot: "layers" at the root,
// "layers[2].name" further down.
std::string TiledJsonReader::MemberPath(std::string_view key) const {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

void TiledJsonReader::Fail(std::string_view key, const std::string& problem) const {
    throw TiledFormatError(*file + ": " + MemberPath(key) + ": " + problem);
}

void TiledJsonReader::FailHere(const std::string& problem) const {
    throw TiledFormatError(*file + ": " + (path.empty() ? std::string("top level") : path) + ": " + problem);
}

bool TiledJsonReader::Has(std::string_view key) const {
    return Optional(key) != nullptr;
}

// Null means the key is absent. A member explicitly set to JSON null is still found, so the
// optional getters reject it as the wrong kind instead of using their fallback. A node that is not
// an object throws, even for a mere Has.
const nlohmann::json* TiledJsonReader::Optional(std::string_view key) const {
    if (!node->is_object()) FailHere(Expected("an object", *node));
    auto it = node->find(key);
    return it == node->end() ? nullptr : &*it;
}

const nlohmann::json& TiledJsonReader::Required(std::string_view key) const {
    const nlohmann::json* value = Optional(key);
    if (!value) Fail(key, "missing");
    return *value;
}

const nlohmann::json& TiledJsonReader::MemberNode(std::string_view key) const {
    return Required(key);
}

TiledJsonReader TiledJsonReader::Member(std::string_view key) const {
    const nlohmann::json& value = Required(key);
    if (!value.is_object()) Fail(key, Expected("an object", value));
    return TiledJsonReader(value, *file, MemberPath(key));
}

std::vector<TiledJsonReader> TiledJsonReader::Elements() const {
    if (!node->is_array()) FailHere(Expected("an array", *node));
    std::vector<TiledJsonReader> items;
    items.reserve(node->size());
    // Indices count from 0, so the third element of "layers" gets the path "layers[2]".
    for (std::size_t i = 0; i < node->size(); ++i)
        items.emplace_back((*node)[i], *file, path + "[" + std::to_string(i) + "]");
    return items;
}

std::vector<TiledJsonReader> TiledJsonReader::Items(std::string_view key) const {
    const nlohmann::json& value = Required(key);
    // The temporary reader may die here: the elements point at the document and the file name, not
    // at it.
    return TiledJsonReader(value, *file, MemberPath(key)).Elements();
}

std::vector<TiledJsonReader> TiledJsonReader::OptionalItems(std::string_view key) const {
    return Has(key) ? Items(key) : std::vector<TiledJsonReader>{};
}

int TiledJsonReader::Int(std::string_view key, int min, int max) const {
    const nlohmann::json& value = Required(key);
    double number = 0;
    if (!AsWholeNumber(value, number)) Fail(key, Expected("an integer", value));
    // Both bounds are inclusive and compared as doubles, before the cast, because casting a value
    // outside int's range is undefined.
    if (number < min || number > max)
        Fail(key, "must be between " + std::to_string(min) + " and " + std::to_string(max) + ", is " +
                      value.dump());
    return static_cast<int>(number);
}

int TiledJsonReader::OptionalInt(std::string_view key, int fallback, int min, int max) const {
    return Has(key) ? Int(key, min, max) : fallback;
}

std::uint32_t TiledJsonReader::Uint32(std::string_view key) const {
    const nlohmann::json& value = Required(key);
    double number = 0;
    // The range covers all 32 bits because a raw tile id carries flip flags at the top: id 1
    // flipped horizontally is 2147483649, too large for Int.
    if (!AsWholeNumber(value, number) || number < 0 || number > 4294967295.0)
        Fail(key, "expected a tile id (an integer from 0 to 4294967295), found " + value.dump());
    return static_cast<std::uint32_t>(number);
}

double TiledJsonReader::Number(std::string_view key) const {
    const nlohmann::json& value = Required(key);
    if (!value.is_number()) Fail(key, Expected("a number", value));
    return value.get<double>();
}

double TiledJsonReader::OptionalNumber(std::string_view key, double fallback) const {
    return Has(key) ? Number(key) : fallback;
}

bool TiledJsonReader::OptionalBool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Optional(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(key, Expected("a bool", *value));
    return value->get<bool>();
}

std::string TiledJsonReader::String(std::string_view key) const {
    const nlohmann::json& value = Required(key);
    if (!value.is_string()) Fail(key, Expected("a string", value));
    return value.get<std::string>();
}

std::string TiledJsonReader::OptionalString(std::string_view key, const std::string& fallback) const {
    return Has(key) ? String(key) : fallback;
}

nlohmann::json ParseTiledJson(std::string_view text, const std::string& file) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        const std::size_t end = std::min<std::size_t>(e.byte, text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        // The parser's message quotes what it last read, which may be a whole line of someone else's file.
        throw TiledFormatError(file + ":" + std::to_string(line) + ": not valid JSON (" +
                               ShortParseError(e.what()) + ")");
    }
}

} // namespace eng
