#pragma once
// A sound loaded once and shared by every voice that plays it, so it outlives any device and plays the same
// in every output mode. A short sound holds its decoded samples; a long one (a music or ambience track) holds
// its encoded Ogg pages only, and every voice that plays it decodes them as it goes.

#include "engine/audio/OggReader.h"
#include "engine/audio/PcmData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    // The name is the resource path it was loaded from (without extension); it labels the clip in logs.
    AudioClip(std::string name, PcmData pcm);
    // A streamed clip: its format and length come from the track.
    AudioClip(std::string name, std::shared_ptr<const OggTrack> track);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    // Length in sample frames at the clip's own rate: the unit of a voice's playback position.
    int64_t LengthSamples() const { return lengthSamples; }
    double LengthSeconds() const;
    // The decoded samples; empty for a streamed clip.
    const std::vector<int16_t>& Samples() const { return pcm.samples; }

    bool IsStreamed() const { return track != nullptr; }
    const std::shared_ptr<const OggTrack>& Track() const { return track; }

private:
    std::string name;
    PcmData pcm;
    std::shared_ptr<const OggTrack> track;
    int channels;
    int sampleRate;
    int64_t lengthSamples;
};

} // namespace eng
