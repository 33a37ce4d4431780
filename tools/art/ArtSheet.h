#pragma once
// A sprite sheet as its source describes it: frames of pixels with their pivots and 9-slice borders, in the
// order the artist wrote them (packing follows that order, so the output never depends on anything else).

#include "tools/art/PixelGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace art {

// Normalised within the frame, (0, 0) at the bottom-left.
struct Pivot {
    double x = 0.5;
    double y = 0.5;
};

// Pixels kept unstretched at each edge when the frame is drawn as a 9-slice.
struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

// A point of a tile's collision shape in art pixels, (0, 0) at the tile's top-left and y down, as Tiled has
// it.
struct ShapePoint {
    int x = 0;
    int y = 0;

    bool operator==(const ShapePoint&) const = default;
};

// A custom property Tiled shows on a tile; the type is Tiled's ("bool", "int", "float" or "string").
struct TileProperty {
    std::string name;
    std::string type;
    std::string value; // as written in the source; numbers and bools are written to JSON as such

    bool operator==(const TileProperty&) const = default;
};

struct ArtFrame {
    std::string name;
    PixelGrid pixels;
    Pivot pivot;
    std::optional<Border> border;
    int line = 0; // where the frame is declared, for messages
    // Tile sets only: the collision polygon (none: a solid layer treats the tile as a full square) and the
    // properties Tiled shows on the tile.
    std::vector<ShapePoint> shape;
    std::vector<TileProperty> properties;
};

// A sheet laid out for Tiled: square tiles in a fixed grid, numbered from 0 left to right, top to bottom.
struct TileGrid {
    int tileSize = 16; // art pixels
    int columns = 8;
};

struct ArtSheet {
    // Art pixels per world unit; the atlas reports image pixels, i.e. this times the scale.
    int pixelsPerUnit = 16;
    // Each art pixel becomes scale x scale image pixels (the interface uses this for its finer grid).
    int scale = 1;
    std::vector<ArtFrame> frames;
    std::optional<TileGrid> tileGrid; // set by the `tileset` directive
};

} // namespace art
