#pragma once
// The collision outline of a solid tile layer: closed loops in world units for Box2D chain shapes, so bodies
// slide over tile seams without snagging.

#include "engine/tiled/TiledCoordinates.h"
#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledTileset.h"

#include <vector>

namespace eng {

using WorldLoop = std::vector<WorldPoint>;

// Every non-empty cell is a full square unless its tile has collision shapes in its tile set; then those
// shapes count instead, flipped as the cell is. Shapes of one tile are expected not to overlap each other.
// Outer boundaries run counter-clockwise (y up), holes clockwise; a loop never repeats a point, and points on
// a straight stretch are merged away. Each loop starts at its lowest, then leftmost point; loops are sorted
// by it. The layer's offset is applied. Points are snapped to a 128th of a unit, so any two lie further apart
// than Box2D's linear slop; within the loader's limits on sizes and offsets every one is exact as a float.
std::vector<WorldLoop> BuildSolidOutlines(const TiledLayer& layer, const std::vector<TiledTileset>& tilesets,
                                          const TiledCoordinates& coordinates);
std::vector<WorldLoop> BuildSolidOutlines(const TiledMap& map, const TiledLayer& layer);

} // namespace eng
