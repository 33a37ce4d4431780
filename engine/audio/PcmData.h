#pragma once
// Decoded sound as the mixer takes it: interleaved signed 16-bit frames, one or two channels.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct PcmData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples; // interleaved; frames = samples.size() / channels
};

// What a decoder made of a file: the sound, or why there is none. A warning marks a file that was usable
// but damaged (a data chunk cut short, say), so the loader can say so without refusing it.
struct PcmDecodeResult {
    std::optional<PcmData> pcm;
    std::string error;
    std::string warning;

    static PcmDecodeResult Failure(std::string why) { return {std::nullopt, std::move(why), {}}; }
};

} // namespace eng
