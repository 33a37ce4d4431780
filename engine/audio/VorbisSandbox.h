#pragma once
// Runs the Vorbis decoder in a child process. stb_vorbis trusts the stream it is given: a file whose pages
// are intact but whose Vorbis data is not (a faulty encoder, say) can make it read or write out of bounds. In
// a child that costs the child only; the game logs an error and goes on.

#include "engine/audio/PcmData.h"

#include <cstdint>
#include <span>

namespace eng {

class VorbisSandbox {
public:
    // The longest sound accepted: enough for any music track, and a bound on what a damaged length can cost.
    static constexpr int64_t MAX_SECONDS = 20 * 60;

    // `bytes` holds whole, checked Ogg pages.
    static PcmDecodeResult Decode(std::span<const uint8_t> bytes);
};

} // namespace eng
