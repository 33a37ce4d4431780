#pragma once
// The oscillator shapes both formats offer, and the band-limited oscillator that plays them.

#include "tools/sound/Random.h"

#include <optional>
#include <string_view>

namespace hogsound {

constexpr int SAMPLE_RATE = 44100;

enum class Waveform { Square, Saw, Triangle, Sine, Noise };

std::optional<Waveform> WaveformFromName(std::string_view name);

class Oscillator {
public:
    Oscillator(Waveform wave, uint64_t noiseSeed, double startPhase = 0.0);

    // One sample at the given frequency (Hz). For noise the frequency is the rate at which the noise takes a
    // new value, so low rates rumble and 44100 is white. Duty only shapes the square.
    double Next(double frequency, double duty);

private:
    Waveform wave;
    Random noise;
    double phase;
    double held = 0.0;
};

} // namespace hogsound
