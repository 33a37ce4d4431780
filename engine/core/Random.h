#pragma once
// Seeded random numbers: one generator for play (what changes the game), one for effects (what only looks
// different), so that effects never shift the play sequence of a recorded run.

#include <cstdint>

namespace eng {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, max): the upper bound is excluded; min when max <= min.
    int Range(int min, int max);
    // Uniform in [0, 1].
    float Value();

private:
    std::uint64_t state[2] = {0, 0};
};

class Random {
public:
    static RandomGenerator& Play();
    static RandomGenerator& Effects();
    static void SeedAll(std::uint64_t seed);
    // Play-generator shortcuts, the way game code reads.
    static float Range(float min, float max) { return Play().Range(min, max); }
    static int Range(int min, int max) { return Play().Range(min, max); }
    static float Value() { return Play().Value(); }
};

} // namespace eng
