/*
 * Turns the text of a Tiled JSON map into a TiledMap, or into an error that names what went wrong.
 * LoadTiledMap reads the map file and hands its text to ParseTiledMap, which parses the JSON,
 * reads the header, tile sets and layers in ReadMap, then compares the gids in use with the tile
 * sets. The helpers share one TiledParseContext, through which they reach the tile set reader
 * callback and add to the result's warnings. Format and JSON exceptions are caught in
 * ParseTiledMap and become the result's error text.
 */
#include "engine/tiled/TiledMapLoader.h"

#include "engine/core/FileLimits.h"
#include "engine/core/Log.h"
#include "engine/tiled/TiledJsonReader.h"
#include "engine/tiled/TiledLayerReader.h"
#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledPropertyReader.h"
#include "engine/tiled/TiledTilesetReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

void CheckKindAndOrientation(const TiledJsonReader& json) {
    // A map without "type" passes, as the default is the accepted value; a tile set file opened by
    // mistake stops here, before its missing map members can confuse the message.
    const std::string kind = json.OptionalString("type", "map");
    if (kind != "map") json.Fail("type", "expected a map, found \"" + kind + "\"");
    const std::string orientation = json.String("orientation");
    if (orientation != "orthogonal")
        json.Fail("orientation", "only orthogonal maps are supported, this one is \"" + orientation + "\"");
    if (json.OptionalBool("infinite", false))
        json.Fail("infinite", "infinite maps are not supported; untick \"Infinite\" in the map's properties");
}

std::vector<TiledTileset> ReadTilesets(const TiledJsonReader& json, const std::string& file,
                                       TiledParseContext& context) {
    std::vector<TiledTileset> tilesets;
    for (const TiledJsonReader& item : json.OptionalItems("tilesets"))
        tilesets.push_back(ReadTiledTileset(item, file, context));
    // Sorting puts equal first gids side by side, so the neighbour comparison below is enough to
    // find duplicates: 65, 1, 65 becomes 1, 65, 65 and fails on 65.
    std::stable_sort(tilesets.begin(), tilesets.end(),
                     [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid < b.firstGid; });
    auto twin = std::adjacent_find(tilesets.begin(), tilesets.end(),
                                   [](const auto& a, const auto& b) { return a.firstGid == b.firstGid; });
    if (twin != tilesets.end())
        json.Fail("tilesets", "two tile sets start at gid " + std::to_string(twin->firstGid));
    return tilesets;
}

TiledMap ReadMap(const TiledJsonReader& json, const std::string& file, TiledParseContext& context) {
    // Runs first so that an unsupported map is reported as such, and not as a bad size or layer
    // further on.
    CheckKindAndOrientation(json);
    TiledMap map;
    map.width = json.Int("width", 1, TILED_MAX_MAP_SIDE);
    map.height = json.Int("height", 1, TILED_MAX_MAP_SIDE);
    map.tileWidth = json.Int("tilewidth", 1, TILED_MAX_TILE_SIDE);
    map.tileHeight = json.Int("tileheight", 1, TILED_MAX_TILE_SIDE);
    map.properties = ReadTiledProperties(json, context);
    map.tilesets = ReadTilesets(json, file, context);
    // The layer reader is not given the tile sets, so gids are stored as found and checked later
    // by CheckGids.
    map.layers = ReadTiledLayers(json, file, context);
    return map;
}

// Two ways to be unknown: no tile set is found for the gid, or the one found does not hold it and
// LocalId gives -1.
bool Known(const TiledMap& map, std::uint32_t gid) {
    const TiledTileset* tileset = map.FindTileset(gid);
    return tileset && tileset->LocalId(gid) >= 0;
}

// A gid outside every tile set draws nothing; worth a warning rather than a failed load.
void CheckGids(const TiledMap& map, const std::string& file, TiledParseContext& context) {
    for (const TiledLayer& layer : map.layers) {
        // Counts uses, not distinct gids, and keeps the first as the example, so a layer gets one
        // warning at most: unknown gids 900, 900, 901 report 3 tiles and gid 900.
        std::size_t unknown = 0;
        std::uint32_t example = 0;
        auto check = [&](const TiledCell& cell) {
            if (cell.Empty() || Known(map, cell.gid)) return;
            if (unknown++ == 0) example = cell.gid;
        };
        for (const TiledCell& cell : layer.cells)
            check(cell);
        for (const TiledObject& object : layer.objects)
            if (object.shape == TiledObjectShape::Tile) check(object.tile);
        if (unknown)
            context.Warn(file + ": layer \"" + layer.name + "\": " + std::to_string(unknown) +
                         " tiles use gids no tile set holds (gid " + std::to_string(example) +
                         " among them)");
    }
}

} // namespace

std::string ResolveTiledPath(const std::string& containingFile, const std::string& written) {
    // An empty path means "no file" and must stay empty; joined to the folder it would come out as
    // the folder itself.
    if (written.empty()) return {};
    const std::filesystem::path base = std::filesystem::path(containingFile).parent_path();
    // Works on the text alone, without touching the disk: "../sets/walls.tsj" written in
    // "maps/a.tmj" gives "sets/walls.tsj".
    return (base / std::filesystem::path(written)).lexically_normal().generic_string();
}

std::optional<std::string> ReadTiledFile(const std::string& path) {
    return ReadBoundedFile(path, MAX_MAP_BYTES);
}

TiledLoadResult ParseTiledMap(std::string_view json, const std::string& path,
                              const TiledFileReader& readFile) {
    TiledLoadResult result;
    // The context refers to result.warnings directly, so warnings gathered before a failure are
    // still returned and logged.
    TiledParseContext context{readFile, result.warnings};
    try {
        const nlohmann::json document = ParseTiledJson(json, path);
        result.map = ReadMap(TiledJsonReader(document, path), path, context);
        CheckGids(*result.map, path, context);
    } catch (const TiledFormatError& e) {
        result.error = e.what();
    } catch (const nlohmann::json::exception& e) {
        result.error = path + ": " + ShortParseError(e.what());
    }
    // Keeps the rule that a result with an error has no map, even when the exception came from
    // CheckGids, after the map was stored.
    if (!result.error.empty()) result.map.reset();
    for (const std::string& warning : result.warnings)
        Log::Warning(warning);
    if (!result.error.empty()) Log::Error(result.error);
    return result;
}

TiledLoadResult LoadTiledMap(const std::string& path, const TiledFileReader& readFile) {
    std::string why;
    // The map itself is read from `path` directly; `readFile` is passed on for its tile sets. This
    // failure is logged here because ParseTiledMap, which logs the others, is not reached.
    std::optional<std::string> text = ReadBoundedFile(path, MAX_MAP_BYTES, &why);
    if (!text) {
        TiledLoadResult result;
        result.error = path + ": cannot read the map file: " + why;
        Log::Error(result.error);
        return result;
    }
    return ParseTiledMap(*text, path, readFile);
}

} // namespace eng
