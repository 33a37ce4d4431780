/*
 * Runs sound through a two-integrator filter one sample at a time: SetCutoff turns hertz and
 * resonance into coefficients, and Process uses them to advance ic1 and ic2. Until SetCutoff has
 * run, a1 to a3 are zero and a low pass gives silence.
 */
#include "tools/sound/Filter.h"

#include "tools/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hogsound {

void Filter::SetCutoff(double hertz, double resonance) {
    // Stays below half the sample rate, where tan would run off to infinity.
    double cutoff = std::clamp(hertz, 10.0, SAMPLE_RATE * 0.45);
    double g = std::tan(std::numbers::pi * cutoff / SAMPLE_RATE);
    k = 2.0 - 1.9 * std::clamp(resonance, 0.0, 1.0);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

double Filter::Process(double input) {
    double v3 = input - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (mode) {
    case FilterMode::LowPass:
        return v2;
    case FilterMode::HighPass:
        return input - k * v1 - v2;
    case FilterMode::BandPass:
        return k * v1; // unity gain at the centre, whatever the resonance
    }
    return v2;
}

} // namespace hogsound
