#pragma once
// Reading a tile layer's cells from its "data": a plain array or uncompressed base64. Internal.

#include "engine/tiled/TiledCell.h"
#include "engine/tiled/TiledJsonReader.h"

#include <vector>

namespace eng {

std::vector<TiledCell> ReadTiledTileData(const TiledJsonReader& layer, int width, int height);

} // namespace eng
