#pragma once
// Reading a Tiled JSON file member by member, so every complaint names the file and the member's path
// ("levels/a.tmj: layers[2].objects[0].x: expected a number"). Internal to the Tiled loader.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Thrown while parsing and turned into the load result's error; never escapes the loader.
class TiledFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TiledJsonReader {
public:
    TiledJsonReader(const nlohmann::json& node, const std::string& file, std::string path = {});

    const nlohmann::json& Node() const { return *node; }
    const std::string& File() const { return *file; }
    const std::string& Path() const { return path; }

    bool Has(std::string_view key) const;
    TiledJsonReader Member(std::string_view key) const;           // required; an object
    const nlohmann::json& MemberNode(std::string_view key) const; // required; any kind
    // The elements of an array member; OptionalItems gives none when the member is absent.
    std::vector<TiledJsonReader> Items(std::string_view key) const;
    std::vector<TiledJsonReader> OptionalItems(std::string_view key) const;
    // The elements when this node itself is an array.
    std::vector<TiledJsonReader> Elements() const;

    int Int(std::string_view key, int min, int max) const;
    int OptionalInt(std::string_view key, int fallback, int min, int max) const;
    std::uint32_t Uint32(std::string_view key) const;
    double Number(std::string_view key) const;
    double OptionalNumber(std::string_view key, double fallback) const;
    bool OptionalBool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key) const;
    std::string OptionalString(std::string_view key, const std::string& fallback = {}) const;

    std::string MemberPath(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;
    [[noreturn]] void FailHere(const std::string& problem) const;

private:
    const nlohmann::json& Required(std::string_view key) const;
    const nlohmann::json* Optional(std::string_view key) const;

    const nlohmann::json* node;
    const std::string* file;
    std::string path;
};

// Parses text as JSON; a syntax error names the file and the line.
nlohmann::json ParseTiledJson(std::string_view text, const std::string& file);

} // namespace eng
