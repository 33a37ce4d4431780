/*
 * Measures and rescales finished sample buffers in place, and works out how much room an echo
 * needs after the last sound.
 */
#include "tools/sound/Mixdown.h"

#include "tools/sound/Waveform.h"

#include <algorithm>
#include <cmath>

namespace hogsound {

double Peak(const std::vector<float>& samples) {
    double peak = 0.0;
    for (float s : samples)
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

void ApplyLevel(std::vector<float>& samples, double volume, std::optional<double> normalize) {
    double gain = volume;
    if (normalize) {
        double peak = Peak(samples);
        // Silence has no peak to scale from, so it is left as it is. A peak of 0.5 with normalize
        // 0.9 gives a gain of 1.8.
        gain = peak > 0.0 ? *normalize / peak : 1.0;
    }
    for (float& s : samples)
        s = static_cast<float>(s * gain);
}

void FadeOut(std::vector<float>& samples, double seconds) {
    size_t frames = std::min(samples.size(), static_cast<size_t>(seconds * SAMPLE_RATE));
    size_t start = samples.size() - frames;
    // Counting from i + 1 brings the last sample to exactly zero: four frames get 0.75, 0.5, 0.25
    // and 0.
    for (size_t i = 0; i < frames; ++i)
        samples[start + i] *= static_cast<float>(1.0 - static_cast<double>(i + 1) / frames);
}

size_t EchoTailFrames(double delaySeconds, double feedback) {
    if (delaySeconds <= 0.0 || feedback <= 0.0) return 0;
    // With feedback 0.5 this is 6.64 rounded up to 7 repeats.
    double repeats = std::ceil(std::log(0.01) / std::log(feedback));
    return static_cast<size_t>(repeats) * static_cast<size_t>(std::llround(delaySeconds * SAMPLE_RATE));
}

} // namespace hogsound
