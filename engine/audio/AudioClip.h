#pragma once
// A sound loaded once and shared by every voice that plays it. It holds decoded samples only, so it outlives
// any device and plays the same in every output mode.

#include "engine/audio/PcmData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    // The name is the resource path it was loaded from (without extension); it labels the clip in logs.
    AudioClip(std::string name, PcmData pcm);

    const std::string& Name() const { return name; }
    int Channels() const { return pcm.channels; }
    int SampleRate() const { return pcm.sampleRate; }
    // Length in sample frames at the clip's own rate: the unit of a voice's playback position.
    int64_t LengthSamples() const { return lengthSamples; }
    double LengthSeconds() const;
    const std::vector<int16_t>& Samples() const { return pcm.samples; }

private:
    std::string name;
    PcmData pcm;
    int64_t lengthSamples;
};

} // namespace eng
