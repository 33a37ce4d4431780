#include "engine/audio/OggReader.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {

PcmDecodeResult OggReader::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes.size() > static_cast<size_t>(INT_MAX))
        return PcmDecodeResult::Failure("not an Ogg Vorbis file");
    int channels = 0;
    int sampleRate = 0;
    short* raw = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &sampleRate, &raw);
    std::unique_ptr<short, decltype(&std::free)> output(raw, &std::free);
    if (frames < 0 || !output) return PcmDecodeResult::Failure("not a decodable Ogg Vorbis stream");
    if (channels != 1 && channels != 2)
        return PcmDecodeResult::Failure(std::to_string(channels) + " channels (only mono and stereo play)");
    if (sampleRate <= 0) return PcmDecodeResult::Failure("no sample rate");
    if (frames == 0) return PcmDecodeResult::Failure("no samples");

    PcmData pcm;
    pcm.channels = channels;
    pcm.sampleRate = sampleRate;
    pcm.samples.assign(output.get(), output.get() + static_cast<size_t>(frames) * channels);
    return {std::move(pcm), {}, {}};
}

} // namespace eng
