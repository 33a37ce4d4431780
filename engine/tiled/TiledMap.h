#pragma once
// A Tiled map as plain data: what the level loader turns into a scene.

#include "engine/tiled/TiledCoordinates.h"
#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledProperty.h"
#include "engine/tiled/TiledTileset.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

// Only finite orthogonal maps exist here: the loader turns anything else away.
struct TiledMap {
    int width = 0; // tiles
    int height = 0;
    int tileWidth = 0; // pixels
    int tileHeight = 0;
    TiledProperties properties;
    std::vector<TiledTileset> tilesets; // by ascending first gid
    std::vector<TiledLayer> layers;     // drawing order, groups flattened

    // The tile set a gid belongs to (the one with the highest first gid not above it), as Tiled decides it.
    const TiledTileset* FindTileset(std::uint32_t gid) const;
    const TiledLayer* FindLayer(std::string_view name) const;
    TiledCoordinates Coordinates() const { return TiledCoordinates(height, tileWidth, tileHeight); }

    bool operator==(const TiledMap&) const = default;
};

const TiledTileset* FindTileset(const std::vector<TiledTileset>& tilesets, std::uint32_t gid);

} // namespace eng
