#pragma once
// Writes the JSON atlas that engine/render/SpriteAtlas.h reads (the format is described there).

#include "tools/art/ArtSheet.h"
#include "tools/art/SheetPacker.h"

#include <string>

namespace art {

class AtlasWriter {
public:
    // One frame to a line, so that two builds of a sheet are easy to compare by eye.
    static std::string Write(const ArtSheet& sheet, const PackedSheet& packed, const std::string& imageName);
};

} // namespace art
