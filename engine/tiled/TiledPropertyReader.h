#pragma once
// Reading the "properties" array Tiled writes on maps, layers, tile sets, tiles and objects. Internal.

#include "engine/tiled/TiledJsonReader.h"
#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledProperty.h"

#include <optional>
#include <string_view>

namespace eng {

TiledProperties ReadTiledProperties(const TiledJsonReader& owner, TiledParseContext& context);

// "#AARRGGBB" or "#RRGGBB" as Tiled writes colours; an empty string is Tiled's "no colour".
std::optional<TiledColor> ParseTiledColor(std::string_view text);

} // namespace eng
