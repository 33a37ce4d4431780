#pragma once
// Two channels of float samples at 44100 Hz, kept apart because the synthesizer pans into them separately.

#include <cstddef>
#include <vector>

namespace hogsound {

struct StereoSamples {
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoSamples(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t Frames() const { return left.size(); }
};

} // namespace hogsound
