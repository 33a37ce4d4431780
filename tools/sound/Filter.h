#pragma once
// A state-variable filter in its trapezoidal form: it stays stable while the cutoff sweeps every sample,
// which the classic one-pole filters of old effect generators do not at high resonance.

namespace hogsound {

enum class FilterMode { LowPass, HighPass, BandPass };

// What a source file says about one filter: cutoff in Hz (0 = off), sweep in octaves per second,
// resonance 0..1.
struct FilterSetting {
    double cutoff = 0.0;
    double sweep = 0.0;
    double resonance = 0.0;

    bool Enabled() const { return cutoff > 0.0; }
};

class Filter {
public:
    explicit Filter(FilterMode filterMode) : mode(filterMode) {}

    void SetCutoff(double hertz, double resonance);
    double Process(double input);

private:
    FilterMode mode;
    double a1 = 0.0, a2 = 0.0, a3 = 0.0, k = 2.0;
    double ic1 = 0.0, ic2 = 0.0;
};

} // namespace hogsound
