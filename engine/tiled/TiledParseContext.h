#pragma once
// What every part of the Tiled loader shares while one map is read. Internal to the loader.

#include "engine/tiled/TiledMapLoader.h"

#include <string>
#include <vector>

namespace eng {

struct TiledParseContext {
    const TiledFileReader& readFile;
    std::vector<std::string>& warnings;

    void Warn(std::string message) { warnings.push_back(std::move(message)); }
};

// A path written in a Tiled file is relative to that file's folder.
std::string ResolveTiledPath(const std::string& containingFile, const std::string& written);

// Limits that keep hostile files from asking for absurd amounts of memory or overflowing the outline maths.
inline constexpr int TILED_MAX_MAP_SIDE = 16384;
inline constexpr int TILED_MAX_TILE_SIDE = 4096;
inline constexpr long long TILED_MAX_LAYER_CELLS = 1LL << 24;
inline constexpr int TILED_MAX_GROUP_DEPTH = 32;
inline constexpr double TILED_MAX_SHAPE_COORDINATE = 16384;
inline constexpr double TILED_MAX_LAYER_OFFSET = 65536; // pixels, groups included

} // namespace eng
