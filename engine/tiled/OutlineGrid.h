#pragma once
// Integer geometry for building solid outlines: exact arithmetic, so that two tiles' shared edges cancel
// exactly and no seam is left by rounding. Internal to the outline builder.

#include <compare>
#include <cstdint>
#include <vector>

namespace eng {

// Points are snapped to a 128th of a unit (an eighth of a pixel at 16 pixels a unit). Distinct points then
// lie further apart than Box2D's linear slop (0.005 units), so its chains accept every edge, and with
// coordinates kept under 2^17 units by the loader's limits every grid value is exact as a float.
inline constexpr int OUTLINE_STEPS_PER_UNIT = 128;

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
