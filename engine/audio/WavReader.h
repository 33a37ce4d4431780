#pragma once
// Reads RIFF/WAVE files: 8-bit unsigned or 16-bit signed PCM, mono or stereo, at any rate.

#include "engine/audio/PcmData.h"

#include <cstdint>
#include <span>

namespace eng {

class WavReader {
public:
    static PcmDecodeResult Decode(std::span<const uint8_t> bytes);
};

} // namespace eng
