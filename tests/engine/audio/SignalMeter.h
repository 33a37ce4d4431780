#pragma once
// Measures what a test heard: level and pitch of one channel of an interleaved stereo mix.

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace audiotest {

struct SignalMeter {
    static std::vector<float> Channel(std::span<const float> stereo, int channel) {
        std::vector<float> out;
        out.reserve(stereo.size() / 2);
        for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2)
            out.push_back(stereo[i]);
        return out;
    }

    static double Rms(std::span<const float> samples) {
        if (samples.empty()) return 0.0;
        double sum = 0.0;
        for (float s : samples)
            sum += static_cast<double>(s) * s;
        return std::sqrt(sum / static_cast<double>(samples.size()));
    }

    static double Peak(std::span<const float> samples) {
        double peak = 0.0;
        for (float s : samples)
            peak = std::max(peak, std::fabs(static_cast<double>(s)));
        return peak;
    }

    // Rising zero crossings per second: for a clean sine, its frequency.
    static double Frequency(std::span<const float> samples, int sampleRate) {
        if (samples.size() < 2) return 0.0;
        int rising = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            rising += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
        return rising * static_cast<double>(sampleRate) / static_cast<double>(samples.size());
    }
};

} // namespace audiotest
