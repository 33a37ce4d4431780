#pragma once
// 16-bit PCM WAV, the format the game's sound effects ship in.

#include <cstdint>
#include <vector>

namespace hogsound {

// Interleaved samples (one channel: just the samples), clipped to -1..1.
std::vector<uint8_t> EncodeWav(const std::vector<float>& interleaved, int channels, int sampleRate);

} // namespace hogsound
