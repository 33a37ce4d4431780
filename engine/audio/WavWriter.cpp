/*
 * Writes float samples to a 16-bit PCM WAV file as they arrive. Open puts down a header with zero
 * sizes, Append adds samples and counts their bytes, and Close goes back to write the header again
 * with the final sizes. The destructor calls Close, so a forgotten file still gets them.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
void PutId(std::vector<uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(id[i]));
}

// RIFF sizes are 32-bit: a recording longer than that keeps its samples but saturates the sizes.
uint32_t Clamp32(int64_t v) {
    return static_cast<uint32_t>(std::min<int64_t>(v, 0xFFFFFFFFll));
}

} // namespace

WavWriter::~WavWriter() {
    Close();
}

// Closes a file that is still open before starting the new one; false means the path could not be
// opened, and Append then does nothing.
bool WavWriter::Open(const std::string& path, int channelCount, int rate) {
    Close();
    file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    channels = std::max(1, channelCount);
    sampleRate = rate;
    dataBytes = 0;
    WriteHeader();
    return true;
}

void WavWriter::Append(std::span<const float> samples) {
    if (!file) return;
    std::vector<uint8_t>& bytes = scratch;
    bytes.clear();
    for (float s : samples) {
        // NaN and infinities turn into silence. Scaling by 32767 takes 1.0 to 32767 and -1.0 to
        // -32767, so both ends fit 16 bits.
        const float clipped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        const auto value = static_cast<int16_t>(std::lround(clipped * 32767.0f));
        PutU16(bytes, static_cast<uint16_t>(value));
    }
    dataBytes += static_cast<int64_t>(std::fwrite(bytes.data(), 1, bytes.size(), file));
}

void WavWriter::Close() {
    if (!file) return;
    // The header has the same 44 bytes each time, so rewriting it leaves the samples untouched.
    std::fseek(file, 0, SEEK_SET);
    WriteHeader();
    std::fclose(file);
    file = nullptr;
}

void WavWriter::WriteHeader() {
    std::vector<uint8_t> header;
    const uint32_t blockAlign = 2u * static_cast<uint32_t>(channels);
    PutId(header, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    PutU32(header, Clamp32(36 + dataBytes));
    PutId(header, "WAVE");
    PutId(header, "fmt ");
    PutU32(header, 16);
    PutU16(header, 1);
    PutU16(header, static_cast<uint32_t>(channels));
    PutU32(header, static_cast<uint32_t>(sampleRate));
    PutU32(header, static_cast<uint32_t>(sampleRate) * blockAlign);
    PutU16(header, blockAlign);
    PutU16(header, 16);
    PutId(header, "data");
    PutU32(header, Clamp32(dataBytes));
    std::fwrite(header.data(), 1, header.size(), file);
}

} // namespace eng
