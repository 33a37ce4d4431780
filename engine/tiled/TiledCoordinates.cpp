/*
 * Converts pixel positions with y down into world units with y up, where one tile measures one
 * unit on each axis. Object positions start relative to the object's anchor, are turned about it,
 * shifted by the object's position and the layer offset, and only then converted to world space.
 */
#include "engine/tiled/TiledCoordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// The object's centre relative to its anchor, before rotation.
TiledPoint LocalCentre(const TiledObject& object) {
    switch (object.shape) {
    case TiledObjectShape::Tile:
        // A tile object's anchor is its bottom-left corner, so with y down the centre lies at
        // negative y: 32 x 16 gives (16, -8).
        return {object.width / 2, -object.height / 2};
    case TiledObjectShape::Point:
        return {};
    case TiledObjectShape::Polygon:
    case TiledObjectShape::Polyline: {
        // With no points, minmax_element would return end iterators, which must not be
        // dereferenced.
        if (object.points.empty()) return {};
        auto [minX, maxX] = std::minmax_element(object.points.begin(), object.points.end(),
                                                [](TiledPoint a, TiledPoint b) { return a.x < b.x; });
        auto [minY, maxY] = std::minmax_element(object.points.begin(), object.points.end(),
                                                [](TiledPoint a, TiledPoint b) { return a.y < b.y; });
        // The middle of the bounding box, not the average of the points: (0,0), (10,0), (10,4)
        // give (5,2).
        return {(minX->x + maxX->x) / 2, (minY->y + maxY->y) / 2};
    }
    case TiledObjectShape::Rectangle:
    case TiledObjectShape::Ellipse:
    case TiledObjectShape::Text:
        break;
    }
    return {object.width / 2, object.height / 2};
}

} // namespace

// With y down, positive degrees turn clockwise on screen: (1,0) by 90 becomes about (0,1),
// pointing down.
TiledPoint RotateTiled(TiledPoint point, double degrees) {
    if (degrees == 0) return point;
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

TiledCoordinates::TiledCoordinates(int mapHeightInTiles, int tileWidth_, int tileHeight_)
    : mapHeightInPixels(static_cast<double>(mapHeightInTiles) * tileHeight_), tileWidth(tileWidth_),
      tileHeight(tileHeight_) {}

WorldPoint TiledCoordinates::ToWorld(TiledPoint pixel) const {
    // For a map 160 pixels high with 16-pixel tiles, pixel y 40 becomes 7.5.
    return {static_cast<float>(pixel.x / tileWidth),
            static_cast<float>((mapHeightInPixels - pixel.y) / tileHeight)};
}

WorldPoint TiledCoordinates::ToWorldVector(TiledPoint pixels) const {
    // A difference between two positions has no origin, so the map height drops out and only the
    // sign of y changes.
    return {static_cast<float>(pixels.x / tileWidth), static_cast<float>(-pixels.y / tileHeight)};
}

TiledPoint TiledCoordinates::Placed(const TiledObject& object, TiledPoint local,
                                    TiledPoint layerOffset) const {
    // Turning must precede the shift, or the object would swing around the map's origin.
    TiledPoint turned = RotateTiled(local, object.rotation);
    return {object.x + layerOffset.x + turned.x, object.y + layerOffset.y + turned.y};
}

WorldPoint TiledCoordinates::ObjectCentre(const TiledObject& object, TiledPoint layerOffset) const {
    return ToWorld(Placed(object, LocalCentre(object), layerOffset));
}

WorldPoint TiledCoordinates::ObjectSize(const TiledObject& object) const {
    return {static_cast<float>(object.width / tileWidth), static_cast<float>(object.height / tileHeight)};
}

float TiledCoordinates::ObjectRotation(const TiledObject& object) const {
    // Flipping the y axis reverses the sense of rotation; the unit stays degrees.
    return static_cast<float>(-object.rotation);
}

std::vector<WorldPoint> TiledCoordinates::ObjectPoints(const TiledObject& object,
                                                       TiledPoint layerOffset) const {
    std::vector<WorldPoint> world;
    world.reserve(object.points.size());
    for (TiledPoint p : object.points)
        world.push_back(ToWorld(Placed(object, p, layerOffset)));
    return world;
}

} // namespace eng
