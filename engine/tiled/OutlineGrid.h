#pragma once
// Integer geometry for building solid outlines: exact arithmetic, so that two tiles' shared edges cancel
// exactly and no seam is left by rounding. Internal to the outline builder.

#include <compare>
#include <cstdint>
#include <vector>

namespace eng {

// Points are snapped to an eighth of a pixel: fine enough for collision, and at 16 pixels a unit two distinct
// points still lie more than Box2D's linear slop (0.005 units) apart, so its chains accept every edge.
inline constexpr int OUTLINE_SUBPIXELS = 8;

// Pixels times OUTLINE_SUBPIXELS, y up.
struct GridPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    auto operator<=>(const GridPoint&) const = default;
};

struct GridEdge {
    GridPoint from;
    GridPoint to;
    auto operator<=>(const GridEdge&) const = default;
};

using GridPolygon = std::vector<GridPoint>;

inline std::int64_t Cross(GridPoint o, GridPoint a, GridPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

inline std::int64_t Dot(GridPoint o, GridPoint a, GridPoint b) {
    return (a.x - o.x) * (b.x - o.x) + (a.y - o.y) * (b.y - o.y);
}

} // namespace eng
