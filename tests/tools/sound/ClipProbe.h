#pragma once
// Reads back what the sound tool wrote, and measures it the way an ear would: pitch by zero crossings,
// loudness by RMS.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace probe {

struct WavClip {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<float> samples; // interleaved
};

inline uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(bytes.at(at + i)) << (8 * i);
    return value;
}

// Expects the plain 44-byte header the tool writes; anything else leaves channels at 0.
inline WavClip ReadWav(const std::vector<uint8_t>& bytes) {
    WavClip clip;
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0 || std::memcmp(&bytes[36], "data", 4) != 0 ||
        Little(bytes, 20, 2) != 1)
        return clip;
    clip.channels = static_cast<int>(Little(bytes, 22, 2));
    clip.sampleRate = static_cast<int>(Little(bytes, 24, 4));
    clip.bitsPerSample = static_cast<int>(Little(bytes, 34, 2));
    uint32_t dataBytes = Little(bytes, 40, 4);
    if (dataBytes + 44 != bytes.size()) return WavClip{};
    for (size_t at = 44; at + 1 < bytes.size(); at += 2)
        clip.samples.push_back(static_cast<int16_t>(Little(bytes, at, 2)) / 32767.0f);
    return clip;
}

// Frequency from the upward zero crossings in [first, last).
inline double ZeroCrossingFrequency(const std::vector<float>& samples, size_t first, size_t last, int rate) {
    int crossings = 0;
    size_t firstCrossing = 0;
    size_t lastCrossing = 0;
    for (size_t i = first + 1; i < last; ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            if (crossings == 0) firstCrossing = i;
            lastCrossing = i;
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0;
    return (crossings - 1) * static_cast<double>(rate) / static_cast<double>(lastCrossing - firstCrossing);
}

inline double Rms(const std::vector<float>& samples, size_t first, size_t last) {
    double sum = 0.0;
    for (size_t i = first; i < last; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

struct OggPage {
    uint8_t headerType = 0;
    int64_t granule = 0;
    uint32_t serial = 0;
};

// The pages of an Ogg stream, walked by their headers; an empty list means the stream is malformed.
inline std::vector<OggPage> ReadOggPages(const std::vector<uint8_t>& bytes) {
    std::vector<OggPage> pages;
    size_t at = 0;
    while (at < bytes.size()) {
        if (at + 27 > bytes.size() || std::memcmp(&bytes[at], "OggS", 4) != 0) return {};
        OggPage page;
        page.headerType = bytes[at + 5];
        page.granule = static_cast<int64_t>(Little(bytes, at + 6, 4)) |
                       (static_cast<int64_t>(Little(bytes, at + 10, 4)) << 32);
        page.serial = Little(bytes, at + 14, 4);
        size_t segments = bytes[at + 26];
        if (at + 27 + segments > bytes.size()) return {};
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s)
            body += bytes[at + 27 + s];
        at += 27 + segments + body;
        pages.push_back(page);
    }
    if (at != bytes.size()) return {};
    return pages;
}

} // namespace probe
