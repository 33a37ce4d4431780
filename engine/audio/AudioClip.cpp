/*
 * Reduces decoded samples or an encoded track to the same channels, rate and length in frames.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace eng {

// Reads pcm, not data, which is already moved from; 88200 samples over 2 channels make 44100
// frames.
AudioClip::AudioClip(std::string clipName, PcmData data)
    : name(std::move(clipName)), pcm(std::move(data)), channels(pcm.channels), sampleRate(pcm.sampleRate),
      lengthSamples(pcm.channels > 0 ? static_cast<int64_t>(pcm.samples.size()) / pcm.channels : 0) {}

AudioClip::AudioClip(std::string clipName, std::shared_ptr<const OggTrack> encoded)
    : name(std::move(clipName)), track(std::move(encoded)), channels(track ? track->channels : 0),
      sampleRate(track ? track->sampleRate : 0), lengthSamples(track ? track->frames : 0) {}

double AudioClip::LengthSeconds() const {
    return sampleRate > 0 ? static_cast<double>(lengthSamples) / sampleRate : 0.0;
}

} // namespace eng
