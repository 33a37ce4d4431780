#pragma once
// The boundary edges of a set of shapes: where two shapes share a stretch of edge (in opposite directions, as
// neighbours do), that stretch is interior and cancels. Internal to the outline builder.

#include "engine/tiled/OutlineGrid.h"

#include <vector>

namespace eng {

// Shapes must be counter-clockwise (y up) and free of repeated points. cellSize (grid units) sizes the search
// for points lying on other shapes' edges; the result is deterministic, with the solid side on each edge's
// left.
std::vector<GridEdge> BoundaryEdges(const std::vector<GridPolygon>& shapes, std::int64_t cellSize);

} // namespace eng
