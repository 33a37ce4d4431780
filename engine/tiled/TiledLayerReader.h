#pragma once
// Reading a map's layers in drawing order, group layers flattened into the layers they hold. Internal.

#include "engine/tiled/TiledJsonReader.h"
#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledParseContext.h"

#include <string>
#include <vector>

namespace eng {

std::vector<TiledLayer> ReadTiledLayers(const TiledJsonReader& map, const std::string& mapFile,
                                        TiledParseContext& context);

} // namespace eng
