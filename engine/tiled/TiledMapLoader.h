#pragma once
// Loading a Tiled JSON map (.tmj) and the JSON tile sets (.tsj) it names into a TiledMap.

#include "engine/tiled/TiledMap.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TiledLoadResult {
    std::optional<TiledMap> map; // empty when the map could not be read
    std::string error;           // names the file and the member (or line) at fault
    std::vector<std::string> warnings;

    explicit operator bool() const { return map.has_value(); }
};

// Reads a whole file, or nothing when it cannot. Tests and the fuzzer swap in their own.
using TiledFileReader = std::function<std::optional<std::string>(const std::string& path)>;
std::optional<std::string> ReadTiledFile(const std::string& path);

// Both log the error (and each warning) as well as returning it, so a caller only has to fall back.
// `readFile` reads the tile sets the map names (a level reads them through the resource root).
TiledLoadResult LoadTiledMap(const std::string& path, const TiledFileReader& readFile = ReadTiledFile);
// `path` names the map in messages and anchors the relative paths inside it (tile sets, images).
TiledLoadResult ParseTiledMap(std::string_view json, const std::string& path,
                              const TiledFileReader& readFile = ReadTiledFile);

} // namespace eng
