/*
 * Packs floating-point samples into a complete WAV file in memory: a 44-byte header of tags and
 * little-endian numbers, then two bytes per sample in the order given.
 */
#include "tools/sound/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace hogsound {

namespace {

// One byte at a time: g++ 12 at -O3 misreads a range insert here as an overflow.
void PutText(std::vector<uint8_t>& out, std::string_view text) {
    for (char c : text)
        out.push_back(static_cast<uint8_t>(c));
}

// Shifting puts the low byte first whatever the machine's own byte order: 44100 in 4 bytes goes
// out as hex 44 AC 00 00.
void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& interleaved, int channels, int sampleRate) {
    constexpr int BYTES_PER_SAMPLE = 2;
    uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * BYTES_PER_SAMPLE);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // Counts only what follows this field: the 44-byte header less its first 8 bytes, plus the
    // samples.
    PutLittle(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2); // PCM
    PutLittle(out, static_cast<uint32_t>(channels), 2);
    PutLittle(out, static_cast<uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<uint32_t>(sampleRate * channels * BYTES_PER_SAMPLE), 4);
    PutLittle(out, static_cast<uint32_t>(channels * BYTES_PER_SAMPLE), 2);
    PutLittle(out, 16, 2);
    PutText(out, "data");
    PutLittle(out, dataBytes, 4);
    for (float sample : interleaved) {
        // Clamping before scaling keeps the result within int16_t: -1.0 gives -32767, and 0.5
        // gives 16384 because lround takes halves away from zero.
        long value = std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
        PutLittle(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFFu, 2);
    }
    return out;
}

} // namespace hogsound
