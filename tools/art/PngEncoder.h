#pragma once
// Encodes pixels as an RGBA PNG in memory. The encoder has no clock or randomness in it, so equal pixels give
// equal bytes.

#include "tools/art/PixelGrid.h"

#include <cstdint>
#include <vector>

namespace art {

class PngEncoder {
public:
    // Empty when the grid is empty or the encoder fails.
    static std::vector<std::uint8_t> Encode(const PixelGrid& image);
};

} // namespace art
