// From Tiled's pixels (y down, top-left origin) to world units (y up, bottom-left origin, a tile a unit).
#include "engine/tiled/TiledCoordinates.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// A map 4 tiles high of 16-pixel tiles: 64 pixels.
const TiledCoordinates COORDS(4, 16, 16);

void ExpectNear(WorldPoint actual, WorldPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
}

TEST(TiledCoordinates, PixelsBecomeUnitsFromTheBottomLeft) {
    const std::pair<TiledPoint, WorldPoint> cases[] = {
        {{0, 0}, {0, 4}},  // Tiled's origin is the map's top-left
        {{0, 64}, {0, 0}}, // the bottom-left is the world's
        {{16, 64}, {1, 0}}, {{8, 40}, {0.5f, 1.5f}}, {{-16, 80}, {-1, -1}}, // outside the map still maps
    };
    for (const auto& [pixel, world] : cases)
        EXPECT_EQ(COORDS.ToWorld(pixel), world) << pixel.x << "," << pixel.y;

    const TiledCoordinates wide(3, 32, 8); // units are tiles whatever their pixel size
    EXPECT_EQ(wide.ToWorld({64, 8}), (WorldPoint{2, 2}));
    EXPECT_EQ(COORDS.ToWorldVector({8, 16}), (WorldPoint{0.5f, -1}));
}

TiledObject Object(TiledObjectShape shape, double x, double y, double w, double h, double rotation = 0) {
    TiledObject object;
    object.shape = shape;
    object.x = x;
    object.y = y;
    object.width = w;
    object.height = h;
    object.rotation = rotation;
    return object;
}

struct CentreCase {
    const char* name;
    TiledObject object;
    TiledPoint layerOffset;
    WorldPoint centre;
};

TEST(TiledCoordinates, ObjectCentresFollowTiledsAnchors) {
    TiledObject polygon = Object(TiledObjectShape::Polygon, 64, 32, 0, 0);
    polygon.points = {{0, 0}, {16, 0}, {8, -8}};
    const CentreCase cases[] = {
        // Rectangles (and ellipses) hang from their top-left corner...
        {"rectangle", Object(TiledObjectShape::Rectangle, 32, 16, 32, 16), {}, {3, 2.5f}},
        {"ellipse", Object(TiledObjectShape::Ellipse, 0, 32, 16, 8), {}, {0.5f, 1.75f}},
        // ...tile objects stand on their bottom-left corner.
        {"tile", Object(TiledObjectShape::Tile, 48, 64, 16, 16), {}, {3.5f, 0.5f}},
        {"point", Object(TiledObjectShape::Point, 24, 40, 0, 0), {}, {1.5f, 1.5f}},
        {"polygon: middle of its bounds", polygon, {}, {4.5f, 2.25f}},
        {"layer offset", Object(TiledObjectShape::Rectangle, 32, 16, 32, 16), {8, 16}, {3.5f, 1.5f}},
        // Tiled turns clockwise about the anchor: a rectangle turned a quarter hangs to the anchor's left.
        {"turned rectangle", Object(TiledObjectShape::Rectangle, 80, 0, 16, 8, 90), {}, {4.75f, 3.5f}},
        {"turned tile", Object(TiledObjectShape::Tile, 48, 64, 16, 16, 90), {}, {3.5f, -0.5f}},
        {"half-turned tile", Object(TiledObjectShape::Tile, 48, 64, 16, 16, 180), {}, {2.5f, -0.5f}},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(COORDS.ObjectCentre(c.object, c.layerOffset), c.centre);
    }
}

TEST(TiledCoordinates, ObjectSizeRotationAndPoints) {
    TiledObject zone = Object(TiledObjectShape::Polygon, 64, 32, 0, 0, 90);
    zone.points = {{0, 0}, {16, 0}, {8, -8}};
    EXPECT_FLOAT_EQ(COORDS.ObjectRotation(zone), -90);
    const std::vector<WorldPoint> points = COORDS.ObjectPoints(zone, {0, 16});
    ASSERT_EQ(points.size(), 3u);
    ExpectNear(points[0], {4, 1});
    ExpectNear(points[1], {4, 0}); // (16, 0) turned clockwise points down the screen
    ExpectNear(points[2], {4.5f, 0.5f});
    EXPECT_EQ(COORDS.ObjectSize(Object(TiledObjectShape::Rectangle, 0, 0, 40, 8)), (WorldPoint{2.5f, 0.5f}));
}

} // namespace
} // namespace eng
