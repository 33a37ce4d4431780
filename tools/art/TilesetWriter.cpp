/*
 * Turns a sheet's frames and its packed image into the text of one Tiled tile set. Write builds a
 * JSON entry per frame through TileEntry, which adds a collision polygon and typed properties only
 * where the frame has them, then wraps the entries in the grid's geometry. Columns, margin and
 * spacing come from TileGridPacker, so they have to be the values the image was laid out with.
 */
#include "tools/art/TilesetWriter.h"

#include "tools/art/TileGridPacker.h"

#include <nlohmann/json.hpp>

namespace art {
namespace {

using Json = nlohmann::json; // sorted members, as Tiled writes them

// Tiled's own file version; the map loader and Tiled 1.8 onwards read it.
constexpr const char* TILED_VERSION = "1.8.2";
constexpr const char* FORMAT_VERSION = "1.8";

// Tiled stores typed values, so the text becomes a JSON bool, integer or number, and other types
// stay strings. A bool is true only for exactly "true"; std::stoll and std::stod throw when the
// text starts with no number.
Json PropertyValue(const TileProperty& property) {
    if (property.type == "bool") return property.value == "true";
    if (property.type == "int") return std::stoll(property.value);
    if (property.type == "float") return std::stod(property.value);
    return property.value;
}

Json CollisionGroup(const ArtFrame& frame, int scale) {
    // An explicit array, since a default Json would be null rather than [].
    Json polygon = Json::array();
    for (const ShapePoint& p : frame.shape)
        polygon.push_back({{"x", p.x * scale}, {"y", p.y * scale}});
    // The object sits at 0,0, so the polygon's points count from the tile's own corner. They are
    // scaled like the image: at scale 4 the point (3, 5) becomes (12, 20).
    Json object{{"height", 0},   {"id", 1},    {"name", ""},      {"polygon", polygon},
                {"rotation", 0}, {"type", ""}, {"visible", true}, {"width", 0},
                {"x", 0},        {"y", 0}};
    return {{"draworder", "index"},
            {"name", ""},
            {"objects", Json::array({object})},
            {"opacity", 1},
            {"type", "objectgroup"},
            {"visible", true},
            {"x", 0},
            {"y", 0}};
}

// The id is the frame's index in the sheet. Tiled maps refer to tiles by id, so reordering frames
// changes what existing maps show.
Json TileEntry(const ArtFrame& frame, int id, int scale) {
    Json tile{{"id", id}, {"type", frame.name}};
    if (!frame.shape.empty()) tile["objectgroup"] = CollisionGroup(frame, scale);
    if (!frame.properties.empty()) {
        Json properties = Json::array();
        for (const TileProperty& p : frame.properties)
            properties.push_back({{"name", p.name}, {"type", p.type}, {"value", PropertyValue(p)}});
        tile["properties"] = properties;
    }
    return tile;
}

} // namespace

std::string TilesetWriter::Write(const ArtSheet& sheet, const PackedSheet& packed,
                                 const std::string& imageName, const std::string& tilesetName) {
    // The sheet must have a tileGrid here. Tile size is in source pixels: 16 at scale 4 gives 64.
    const int side = sheet.tileGrid->tileSize * sheet.scale;
    Json tiles = Json::array();
    for (std::size_t i = 0; i < sheet.frames.size(); ++i)
        tiles.push_back(TileEntry(sheet.frames[i], static_cast<int>(i), sheet.scale));
    const Json tileset{{"columns", TileGridPacker::Columns(sheet)},
                       {"image", imageName},
                       {"imageheight", packed.image.Height()},
                       {"imagewidth", packed.image.Width()},
                       {"margin", TileGridPacker::MARGIN},
                       {"name", tilesetName},
                       {"spacing", TileGridPacker::SPACING},
                       {"tilecount", static_cast<int>(sheet.frames.size())},
                       {"tiledversion", TILED_VERSION},
                       {"tileheight", side},
                       {"tiles", tiles},
                       {"tilewidth", side},
                       {"type", "tileset"},
                       {"version", FORMAT_VERSION}};
    return tileset.dump(1) + "\n";
}

} // namespace art
