#pragma once
// The tool's own generator (SplitMix64): the same seed gives the same noise on every machine and library
// version, which std::uniform_real_distribution does not promise.

#include <cstdint>

namespace hogsound {

class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [-1, 1).
    double Signed() { return Unit() * 2.0 - 1.0; }
    double Range(double low, double high) { return low + (high - low) * Unit(); }

private:
    uint64_t state;
};

// Derives independent seeds for parts of one file (layers, voices) from the file's seed.
uint64_t MixSeed(uint64_t seed, uint64_t part);

} // namespace hogsound
