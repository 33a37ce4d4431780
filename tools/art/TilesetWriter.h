#pragma once
// Writes the Tiled tile set (.tsj, JSON as Tiled 1.8 saves it) for a sheet laid out by TileGridPacker: the
// grid's geometry, and for each tile its name as the tile's type, its collision polygon and its properties.
// The level loader finds the sprite sheet by the .tsj's own path, so the file goes beside the PNG.

#include "tools/art/ArtSheet.h"
#include "tools/art/SheetPacker.h"

#include <string>

namespace art {

class TilesetWriter {
public:
    static std::string Write(const ArtSheet& sheet, const PackedSheet& packed, const std::string& imageName,
                             const std::string& tilesetName);
};

} // namespace art
