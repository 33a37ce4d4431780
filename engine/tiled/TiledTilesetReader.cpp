/*
 * Builds a TiledTileset from one entry of a map's "tilesets" array. The first gid comes from the
 * map's entry, while the rest comes either from that entry or from the external JSON file it
 * names; both go through ReadTilesetBody. That reads the grid and the described tiles with their
 * collision outlines, then works out a missing column or tile count. Structural mistakes end the
 * load through Fail, whereas an unusable collision shape is dropped with a warning.
 */
#include "engine/tiled/TiledTilesetReader.h"

#include "engine/core/FileLimits.h"

#include "engine/tiled/TiledCoordinates.h"
#include "engine/tiled/TiledObjectReader.h"
#include "engine/tiled/TiledPropertyReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace eng {
namespace {

// Also bounds margin, spacing and columns, which keeps the sums in FillGridDefaults well inside an
// int.
constexpr int MAX_IMAGE_SIDE = 1 << 24;
// Caps first gids, tile ids and tile counts alike, so a first gid plus a count still fits an int.
constexpr int MAX_TILE_ID = 0x0FFFFFFF; // what is left of a gid once the flag bits are off

// The limits are inclusive and apply to points already placed in the tile, after rotation and
// offset.
bool ShapeInBounds(const TiledPolygon& polygon) {
    return std::all_of(polygon.begin(), polygon.end(), [](TiledPoint p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= TILED_MAX_SHAPE_COORDINATE &&
               std::abs(p.y) <= TILED_MAX_SHAPE_COORDINATE;
    });
}

// Corners or polygon points, turned about the object's anchor and placed in the tile.
TiledPolygon OutlineOf(const TiledObject& object) {
    TiledPolygon local;
    // The corners start at the anchor and run clockwise on screen. An unrotated 8x2 rectangle at
    // (4, 6) ends up as (4,6), (12,6), (12,8), (4,8).
    if (object.shape == TiledObjectShape::Rectangle)
        local = {{0, 0}, {object.width, 0}, {object.width, object.height}, {0, object.height}};
    else
        local = object.points;
    TiledPolygon placed;
    for (TiledPoint p : local) {
        // Turn first, then move: the points are still relative to the anchor here, and adding x
        // and y earlier would swing the shape about the tile's corner instead.
        TiledPoint turned = RotateTiled(p, object.rotation);
        placed.push_back({object.x + turned.x, object.y + turned.y});
    }
    return placed;
}

// Rectangles need both sides above zero and polygons at least three points. Ellipses, polylines,
// tile objects and texts come out false, so ReadCollision warns and skips them.
bool HasArea(const TiledObject& object) {
    if (object.shape == TiledObjectShape::Rectangle) return object.width > 0 && object.height > 0;
    return object.shape == TiledObjectShape::Polygon && object.points.size() >= 3;
}

std::vector<TiledPolygon> ReadCollision(const TiledJsonReader& tile, int tileId, TiledParseContext& context) {
    std::vector<TiledPolygon> shapes;
    if (!tile.Has("objectgroup")) return shapes;
    for (const TiledJsonReader& item : tile.Member("objectgroup").OptionalItems("objects")) {
        TiledObject object = ReadTiledObject(item, context);
        const std::string where = item.File() + ": " + item.Path() + ": tile " + std::to_string(tileId);
        // Must come before the area test, which would otherwise warn about each marker.
        if (object.shape == TiledObjectShape::Point) continue; // markers, not collision
        if (!HasArea(object)) {
            context.Warn(
                where +
                ": collision shapes must be rectangles or polygons with an area; this one is ignored");
            continue;
        }
        TiledPolygon outline = OutlineOf(object);
        // Tested on the finished outline because a modest shape can be pushed out by its position:
        // x 16380 with width 10 reaches 16390, past the limit of 16384.
        if (!ShapeInBounds(outline)) {
            context.Warn(where + ": collision shape lies absurdly far outside its tile; ignored");
            continue;
        }
        shapes.push_back(std::move(outline));
    }
    return shapes;
}

TiledTile ReadTile(const TiledJsonReader& json, const std::string& tilesetFile, TiledParseContext& context) {
    TiledTile tile;
    tile.id = json.Int("id", 0, MAX_TILE_ID);
    tile.type = json.OptionalString("type");
    // Files differ in which member holds the type; "class" counts only when "type" is empty.
    if (tile.type.empty()) tile.type = json.OptionalString("class");
    // Relative to the file that holds the tile set, which for an external one is not the map.
    tile.image = ResolveTiledPath(tilesetFile, json.OptionalString("image"));
    tile.imageWidth = json.OptionalInt("imagewidth", 0, 0, MAX_IMAGE_SIDE);
    tile.imageHeight = json.OptionalInt("imageheight", 0, 0, MAX_IMAGE_SIDE);
    tile.properties = ReadTiledProperties(json, context);
    tile.collision = ReadCollision(json, tile.id, context);
    return tile;
}

std::vector<TiledTile> ReadTiles(const TiledJsonReader& json, const std::string& tilesetFile,
                                 TiledParseContext& context) {
    std::vector<TiledTile> tiles;
    for (const TiledJsonReader& item : json.OptionalItems("tiles"))
        tiles.push_back(ReadTile(item, tilesetFile, context));
    // Gives the ascending ids that TiledTileset::tiles promises, and brings repeated ids together
    // for the duplicate check.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const TiledTile& a, const TiledTile& b) { return a.id < b.id; });
    auto twin = std::adjacent_find(tiles.begin(), tiles.end(),
                                   [](const TiledTile& a, const TiledTile& b) { return a.id == b.id; });
    if (twin != tiles.end()) json.Fail("tiles", "tile " + std::to_string(twin->id) + " is described twice");
    return tiles;
}

// Tiled writes both, but hand-made files may leave them out; work them out from the image as Tiled does.
void FillGridDefaults(TiledTileset& tileset) {
    // n tiles take 2 * margin + n * tileSide + (n - 1) * spacing pixels; solved for n, this adds
    // one spacing to the numerator. With side 136, margin 1, spacing 2 and tiles of 32 that is 136
    // / 34 = 4. Part tiles are cut off by the division, and margins wider than the image give 0.
    // The divisor is at least 1 because tile sides are.
    auto fit = [&](int imageSide, int tileSide) {
        return std::max(0, (imageSide - 2 * tileset.margin + tileset.spacing) / (tileSide + tileset.spacing));
    };
    // Zero stands for "left out". Columns are settled before the tile count, which multiplies by
    // them.
    if (tileset.columns == 0 && tileset.imageWidth > 0)
        tileset.columns = fit(tileset.imageWidth, tileset.tileWidth);
    if (tileset.tileCount == 0) {
        const long long rows = tileset.imageHeight > 0 ? fit(tileset.imageHeight, tileset.tileHeight) : 0;
        // Without a shared image there is no grid, so the described tiles are counted instead. The
        // product needs 64 bits: an image 1 << 24 on both sides with 1-pixel tiles gives 1 << 48,
        // which is then capped to MAX_TILE_ID.
        const long long count =
            tileset.image.empty() ? static_cast<long long>(tileset.tiles.size()) : rows * tileset.columns;
        tileset.tileCount = static_cast<int>(std::min<long long>(count, MAX_TILE_ID));
    }
}

// `file` is whichever file holds this JSON, and image paths are resolved against it. firstGid and
// source are left alone, as the callers set them.
void ReadTilesetBody(const TiledJsonReader& json, const std::string& file, TiledParseContext& context,
                     TiledTileset& tileset) {
    // Embedded entries may lack "type", so its absence is accepted.
    const std::string kind = json.OptionalString("type", "tileset");
    if (kind != "tileset") json.Fail("type", "expected a tile set, found \"" + kind + "\"");
    tileset.name = json.OptionalString("name");
    tileset.tileWidth = json.Int("tilewidth", 1, TILED_MAX_TILE_SIDE);
    tileset.tileHeight = json.Int("tileheight", 1, TILED_MAX_TILE_SIDE);
    tileset.image = ResolveTiledPath(file, json.OptionalString("image"));
    tileset.imageWidth = json.OptionalInt("imagewidth", 0, 0, MAX_IMAGE_SIDE);
    tileset.imageHeight = json.OptionalInt("imageheight", 0, 0, MAX_IMAGE_SIDE);
    tileset.margin = json.OptionalInt("margin", 0, 0, MAX_IMAGE_SIDE);
    tileset.spacing = json.OptionalInt("spacing", 0, 0, MAX_IMAGE_SIDE);
    tileset.columns = json.OptionalInt("columns", 0, 0, MAX_IMAGE_SIDE);
    tileset.tileCount = json.OptionalInt("tilecount", 0, 0, MAX_TILE_ID);
    tileset.properties = ReadTiledProperties(json, context);
    tileset.tiles = ReadTiles(json, file, context);
    // Has to follow the tiles, the image size and the spacing, since it computes from all of them.
    FillGridDefaults(tileset);
}

bool IsXmlTileset(const std::string& source) {
    std::string extension = std::filesystem::path(source).extension().string();
    // Lower-cases a copy of the extension, so "Walls.TSX" is caught too. The unsigned char
    // parameter matters: std::tolower is undefined for negative values other than EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".tsx";
}

void ReadExternalTileset(const TiledJsonReader& entry, const std::string& mapFile, TiledParseContext& context,
                         TiledTileset& tileset) {
    const std::string written = entry.String("source");
    // Checked before any reading, so the user is told to export the file rather than shown a JSON
    // syntax error.
    if (IsXmlTileset(written))
        entry.Fail("source", "\"" + ShortExcerpt(written) +
                                 "\" is an XML tile set; export it from Tiled as JSON (.tsj)");
    // A path from the root of one machine's disk means nothing on another; tile sets sit beside their maps.
    if (std::filesystem::path(written).is_absolute())
        entry.Fail("source", "\"" + ShortExcerpt(written) +
                                 "\" is an absolute path; save the map with a "
                                 "tile set path relative to it");
    tileset.source = ResolveTiledPath(mapFile, written);
    std::optional<std::string> text = context.readFile(tileset.source);
    // The next line dereferences `text`, so this relies on Fail not returning.
    if (!text) entry.Fail("source", "cannot read the tile set \"" + tileset.source + "\"");
    const nlohmann::json json = ParseTiledJson(*text, tileset.source);
    // The new reader carries the tile set's own path, so messages name that file and its images
    // resolve beside it: "walls.png" in "sets/walls.tsj" becomes "sets/walls.png".
    ReadTilesetBody(TiledJsonReader(json, tileset.source), tileset.source, context, tileset);
}

} // namespace

TiledTileset ReadTiledTileset(const TiledJsonReader& entry, const std::string& mapFile,
                              TiledParseContext& context) {
    TiledTileset tileset;
    // Where a tile set starts is the map's choice, so this is read from the entry even when the
    // body lives in another file.
    tileset.firstGid = static_cast<std::uint32_t>(entry.Int("firstgid", 1, MAX_TILE_ID));
    if (entry.Has("source"))
        ReadExternalTileset(entry, mapFile, context, tileset);
    else
        ReadTilesetBody(entry, mapFile, context, tileset);
    return tileset;
}

} // namespace eng
