#pragma once
// A tile set: one image cut into a grid (or a collection of single images) and the data of its tiles.

#include "engine/tiled/TiledPoint.h"
#include "engine/tiled/TiledProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct TiledTile {
    int id = 0; // local to its tile set
    std::string type;
    std::string image; // image-collection tile sets only; resolved like the tile set's image
    int imageWidth = 0;
    int imageHeight = 0;
    TiledProperties properties;
    // The tile's collision group as closed polygons in the tile's own pixels (y down, origin at its
    // top-left), rectangles turned into four corners and rotations applied.
    std::vector<TiledPolygon> collision;

    bool operator==(const TiledTile&) const = default;
};

struct TiledRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TiledRect&) const = default;
};

struct TiledTileset {
    std::uint32_t firstGid = 0;
    std::string name;
    std::string source; // the external tile set file, resolved against the map; empty when embedded
    std::string image;  // resolved against the file that holds the tile set
    int imageWidth = 0;
    int imageHeight = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int columns = 0;
    int tileCount = 0;
    int margin = 0;
    int spacing = 0;
    TiledProperties properties;
    std::vector<TiledTile> tiles; // only tiles that carry data, by ascending id

    const TiledTile* FindTile(int localId) const;
    // The gid's tile (flags already split off) when it falls in this tile set, else -1.
    int LocalId(std::uint32_t gid) const;
    // Where a tile sits in the tile set's image.
    TiledRect TileRect(int localId) const;

    bool operator==(const TiledTileset&) const = default;
};

} // namespace eng
