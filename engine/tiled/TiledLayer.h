#pragma once
// One layer of a map after group layers are flattened: tiles, objects or a single image.

#include "engine/tiled/TiledCell.h"
#include "engine/tiled/TiledObject.h"
#include "engine/tiled/TiledPoint.h"
#include "engine/tiled/TiledProperty.h"

#include <string>
#include <vector>

namespace eng {

enum class TiledLayerKind { Tile, Object, Image };

struct TiledLayer {
    TiledLayerKind kind = TiledLayerKind::Tile;
    int id = 0;
    std::string name;
    std::vector<std::string> groups; // names of the enclosing group layers, outermost first
    // Flattening folds the groups in: hidden if any group is, opacities multiplied, offsets (pixels) added.
    bool visible = true;
    double opacity = 1;
    TiledPoint offset;
    TiledProperties properties;

    // Tile layers: cells row by row from the top-left.
    int width = 0;
    int height = 0;
    std::vector<TiledCell> cells;
    // Object layers.
    std::vector<TiledObject> objects;
    // Image layers: resolved against the map.
    std::string image;

    const TiledCell& CellAt(int column, int row) const {
        return cells[static_cast<std::size_t>(row) * width + column];
    }

    bool operator==(const TiledLayer&) const = default;
};

} // namespace eng
