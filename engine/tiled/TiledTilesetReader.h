#pragma once
// Reading a map's tile set entry: embedded, or a reference to an external JSON tile set. Internal.

#include "engine/tiled/TiledJsonReader.h"
#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledTileset.h"

#include <string>

namespace eng {

TiledTileset ReadTiledTileset(const TiledJsonReader& entry, const std::string& mapFile,
                              TiledParseContext& context);

} // namespace eng
