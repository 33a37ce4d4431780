#pragma once
// One object of an object layer (or of a tile's collision group), as Tiled describes it.

#include "engine/tiled/TiledCell.h"
#include "engine/tiled/TiledPoint.h"
#include "engine/tiled/TiledProperty.h"

#include <string>

namespace eng {

enum class TiledObjectShape { Rectangle, Ellipse, Point, Polygon, Polyline, Tile, Text };

struct TiledObject {
    int id = 0;
    std::string name;
    // Tiled 1.8 writes "type", later versions "class"; either lands here. Our levels put the template path in
    // it.
    std::string type;
    TiledObjectShape shape = TiledObjectShape::Rectangle;
    // Pixels, y down. Rectangles, ellipses and texts are anchored at their top-left, tiles at their
    // bottom-left; rotation is in degrees, clockwise on screen, about that anchor.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    bool visible = true;
    TiledPolygon points; // polygons and polylines, relative to (x, y)
    TiledCell tile;      // tile objects
    // A Tiled object template (.tx). We don't use them: the loader warns and keeps only the object's own
    // members.
    std::string templatePath;
    TiledProperties properties;

    bool operator==(const TiledObject&) const = default;
};

} // namespace eng
