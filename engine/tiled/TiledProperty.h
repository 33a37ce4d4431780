#pragma once
// Typed custom properties as Tiled stores them on maps, layers, tiles and objects, kept in file order.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

enum class TiledPropertyType { String, Int, Float, Bool, Color, File, Object };

struct TiledColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const TiledColor&) const = default;
};

// An object property points at another object of the same map by its id; 0 means "none".
struct TiledObjectRef {
    int id = 0;
    bool operator==(const TiledObjectRef&) const = default;
};

struct TiledProperty {
    using Value = std::variant<std::string, int, double, bool, TiledColor, TiledObjectRef>;

    std::string name;
    TiledPropertyType type = TiledPropertyType::String;
    // String and File hold a std::string (a file path as written, relative to the file that holds it).
    Value value;

    bool operator==(const TiledProperty&) const = default;
};

class TiledProperties {
public:
    void Add(TiledProperty property) { items.push_back(std::move(property)); }
    const TiledProperty* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // Typed reads: the fallback comes back when the property is absent or of another type.
    std::string GetString(std::string_view name, const std::string& fallback = {}) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    // An int property reads as a float too, since Tiled users often type "2" for a float field.
    double GetFloat(std::string_view name, double fallback = 0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    TiledColor GetColor(std::string_view name, TiledColor fallback = {}) const;
    int GetObject(std::string_view name, int fallback = 0) const;

    std::size_t Size() const { return items.size(); }
    bool Empty() const { return items.empty(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    const TiledProperty& operator[](std::size_t i) const { return items[i]; }

    bool operator==(const TiledProperties&) const = default;

private:
    std::vector<TiledProperty> items;
};

const char* TiledPropertyTypeName(TiledPropertyType type);

} // namespace eng
