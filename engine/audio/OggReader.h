#pragma once
// Reads Ogg Vorbis files (mono or stereo) through stb_vorbis.

#include "engine/audio/PcmData.h"

#include <cstdint>
#include <span>

namespace eng {

class OggReader {
public:
    static PcmDecodeResult Decode(std::span<const uint8_t> bytes);
};

} // namespace eng
