#include "tools/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hogsound {

namespace {

// Smooths the jump of a saw or square edge over one sample, which keeps high notes from aliasing into
// whistles below them.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

std::optional<Waveform> WaveformFromName(std::string_view name) {
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "sine") return Waveform::Sine;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

Oscillator::Oscillator(Waveform shape, uint64_t noiseSeed, double startPhase)
    : wave(shape), noise(noiseSeed), phase(startPhase) {
    held = noise.Signed();
}

double Oscillator::Next(double frequency, double duty) {
    double dt = std::clamp(frequency / SAMPLE_RATE, 0.0, 1.0);
    double t = phase;
    double value = 0.0;
    switch (wave) {
    case Waveform::Square: {
        double width = std::clamp(duty, 0.01, 0.99);
        value = (t < width ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 1.0 - width, 1.0), dt);
        // A narrow pulse sits off centre; taking its mean away keeps mixes from drifting and thumping.
        value -= 2.0 * width - 1.0;
        break;
    }
    case Waveform::Saw:
        value = 2.0 * t - 1.0 - PolyBlep(t, dt);
        break;
    case Waveform::Triangle:
        value = 4.0 * std::abs(t - 0.5) - 1.0;
        break;
    case Waveform::Sine:
        value = std::sin(2.0 * std::numbers::pi * t);
        break;
    case Waveform::Noise:
        value = held;
        break;
    }
    phase += dt;
    if (phase >= 1.0) {
        phase -= std::floor(phase);
        if (wave == Waveform::Noise) held = noise.Signed();
    }
    return value;
}

} // namespace hogsound
