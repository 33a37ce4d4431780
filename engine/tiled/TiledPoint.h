#pragma once
// A point in Tiled's own space: pixels, y pointing down.

#include <vector>

namespace eng {

struct TiledPoint {
    double x = 0;
    double y = 0;
    bool operator==(const TiledPoint&) const = default;
};

using TiledPolygon = std::vector<TiledPoint>;

} // namespace eng
