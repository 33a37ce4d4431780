#pragma once
// Stitching boundary edges into closed loops for chain shapes. Internal to the outline builder.

#include "engine/tiled/OutlineGrid.h"

#include <vector>

namespace eng {

// Every vertex must have as many edges leaving as arriving (true of any set of closed shapes' boundaries).
// Each loop visits a point at most once (where solids touch at a corner, the loops part), has no collinear
// points, starts at its lowest, then leftmost point; loops come sorted by that point. The solid side stays on
// the left: outer boundaries run counter-clockwise, holes clockwise.
std::vector<GridPolygon> StitchLoops(const std::vector<GridEdge>& edges);

} // namespace eng
