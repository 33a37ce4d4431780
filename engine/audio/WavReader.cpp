/*
 * Decodes a WAV file held in memory into signed 16-bit samples. Decode walks the chunk list, lets
 * ParseFormat check the format chunk at once, and only remembers where the data lies.
 * ConvertSamples runs after the walk, so the data chunk may come before or after the format chunk.
 * Unknown chunks are stepped over by their size.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <string>

namespace eng {
namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr uint32_t MAX_SAMPLE_RATE = 768000;

// Lowest byte first: 0x44, 0xAC reads as 0xAC44, or 44100.
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool IsId(const uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

struct Format {
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
};

// Returns an empty string when the format chunk describes something we can play.
std::string ParseFormat(std::span<const uint8_t> chunk, Format& format) {
    // The fixed offsets below reach up to byte 15, so a shorter chunk must be refused before they
    // are read.
    if (chunk.size() < 16) return "format chunk is too short";
    uint16_t tag = ReadU16(&chunk[0]);
    format.channels = ReadU16(&chunk[2]);
    format.sampleRate = ReadU32(&chunk[4]);
    format.bitsPerSample = ReadU16(&chunk[14]);
    if (tag == FORMAT_EXTENSIBLE) {
        // The sub-format GUID starts with the plain format tag.
        if (chunk.size() < 26) return "extensible format chunk is too short";
        tag = ReadU16(&chunk[24]);
    }
    if (tag != FORMAT_PCM) return "format " + std::to_string(tag) + " is not PCM";
    if (format.channels != 1 && format.channels != 2)
        return std::to_string(format.channels) + " channels (only mono and stereo play)";
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return std::to_string(format.bitsPerSample) + "-bit samples (only 8 and 16 bits play)";
    if (format.sampleRate == 0 || format.sampleRate > MAX_SAMPLE_RATE)
        return "sample rate " + std::to_string(format.sampleRate) + " is out of range";
    return {};
}

PcmData ConvertSamples(const Format& format, std::span<const uint8_t> data) {
    PcmData pcm;
    pcm.channels = format.channels;
    pcm.sampleRate = static_cast<int>(format.sampleRate);
    const size_t bytesPerSample = format.bitsPerSample / 8;
    // Never zero, since ParseFormat lets through only 8 or 16 bits and one or two channels.
    const size_t frameBytes = bytesPerSample * format.channels;
    // Dividing first keeps whole frames only: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, so
    // 4 samples.
    const size_t count = data.size() / frameBytes * format.channels;
    pcm.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Unsigned 8-bit sound is centred on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        if (bytesPerSample == 1)
            pcm.samples[i] = static_cast<int16_t>((static_cast<int>(data[i]) - 128) * 256);
        else
            pcm.samples[i] = static_cast<int16_t>(ReadU16(&data[i * 2]));
    }
    return pcm;
}

} // namespace

PcmDecodeResult WavReader::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || !IsId(&bytes[0], "RIFF") || !IsId(&bytes[8], "WAVE"))
        return PcmDecodeResult::Failure("not a RIFF/WAVE file");

    Format format;
    bool haveFormat = false;
    std::span<const uint8_t> data;
    bool haveData = false;
    std::string warning;

    size_t pos = 12;
    // Fewer than 8 bytes left cannot hold a chunk header and are ignored.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* header = &bytes[pos];
        const size_t declared = ReadU32(header + 4);
        const size_t start = pos + 8;
        const size_t available = bytes.size() - start;
        // Clamping keeps the span and the next position usable when a chunk claims more than the
        // file holds; such a chunk ends the walk.
        const size_t size = declared <= available ? declared : available;
        if (IsId(header, "fmt ")) {
            if (declared > available)
                return PcmDecodeResult::Failure("format chunk runs past the end of the file");
            std::string problem = ParseFormat(bytes.subspan(start, size), format);
            if (!problem.empty()) return PcmDecodeResult::Failure(problem);
            haveFormat = true;
        } else if (IsId(header, "data") && !haveData) {
            // Streaming writers leave the size open and files get cut short: keep the frames that are there.
            if (declared > available) warning = "data chunk is cut short by the end of the file";
            // A view into the caller's bytes, not a copy. The first data chunk wins; later ones
            // are skipped.
            data = bytes.subspan(start, size);
            haveData = true;
        }
        // Chunks are padded to an even size.
        pos = start + size + (size & 1);
    }

    if (!haveFormat) return PcmDecodeResult::Failure("no format chunk");
    if (!haveData) return PcmDecodeResult::Failure("no data chunk");
    PcmData pcm = ConvertSamples(format, data);
    // Also reached when the data chunk is shorter than one frame.
    if (pcm.samples.empty()) return PcmDecodeResult::Failure("no samples");
    return {std::move(pcm), {}, warning};
}

} // namespace eng
