/*
 * Keeps PCM audio and derives its length per channel and in seconds.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace eng {

// With 2 channels, 9 samples give length 4.
AudioClip::AudioClip(std::string clipName, PcmData data)
    : name(std::move(clipName)), pcm(std::move(data)),
      lengthSamples(pcm.channels > 0 ? static_cast<int64_t>(pcm.samples.size()) / pcm.channels : 0) {}

double AudioClip::LengthSeconds() const {
    return pcm.sampleRate > 0 ? static_cast<double>(lengthSamples) / pcm.sampleRate : 0.0;
}

} // namespace eng
