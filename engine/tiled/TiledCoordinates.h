#pragma once
// From Tiled's space (pixels, y down, the map's top-left at the origin) to the world's (units, y up, the
// map's bottom-left at the origin, one tile one unit).

#include "engine/tiled/TiledObject.h"
#include "engine/tiled/TiledPoint.h"

#include <vector>

namespace eng {

// Floats because that is what the physics and the renderer take.
struct WorldPoint {
    float x = 0;
    float y = 0;
    bool operator==(const WorldPoint&) const = default;
};

class TiledCoordinates {
public:
    TiledCoordinates(int mapHeightInTiles, int tileWidth, int tileHeight);

    int TileWidth() const { return tileWidth; }
    int TileHeight() const { return tileHeight; }
    double MapHeightInPixels() const { return mapHeightInPixels; }

    WorldPoint ToWorld(TiledPoint pixel) const;
    // A length or displacement: no origin shift, y flipped.
    WorldPoint ToWorldVector(TiledPoint pixels) const;

    // The world centre of an object, whichever corner Tiled anchors it at and however it is rotated.
    // layerOffset is the offset of the layer that holds the object, in pixels.
    WorldPoint ObjectCentre(const TiledObject& object, TiledPoint layerOffset = {}) const;
    // The object's width and height in units.
    WorldPoint ObjectSize(const TiledObject& object) const;
    // Degrees, counter-clockwise as the world turns (Tiled turns clockwise on a y-down screen).
    float ObjectRotation(const TiledObject& object) const;
    // A polygon's or polyline's points in the world, rotation and position applied.
    std::vector<WorldPoint> ObjectPoints(const TiledObject& object, TiledPoint layerOffset = {}) const;

private:
    TiledPoint Placed(const TiledObject& object, TiledPoint local, TiledPoint layerOffset) const;

    double mapHeightInPixels;
    int tileWidth;
    int tileHeight;
};

// Turns a point about the origin the way Tiled turns objects: clockwise on a y-down screen.
TiledPoint RotateTiled(TiledPoint point, double degrees);

} // namespace eng
