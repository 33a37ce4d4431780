#pragma once
// Reading one Tiled object, from an object layer or from a tile's collision group. Internal.

#include "engine/tiled/TiledJsonReader.h"
#include "engine/tiled/TiledObject.h"
#include "engine/tiled/TiledParseContext.h"

namespace eng {

TiledObject ReadTiledObject(const TiledJsonReader& json, TiledParseContext& context);

} // namespace eng
