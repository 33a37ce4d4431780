/*
 * Produces repeatable random numbers from a seed. SplitMix spreads the seed over the two state
 * words, Next advances them, and Value and both Range methods build on Next, so the order of calls
 * decides what each caller gets.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix advances the local seed, so the second word differs from the first. The two are
    // therefore never both zero, a state from which Next would return only zeros.
    state[0] = SplitMix(seed);
    state[1] = SplitMix(seed);
}

// xoroshiro128+: small, fast, the same sequence on every platform.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t s0 = state[0], s1 = state[1];
    std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    state[1] = (s1 << 37) | (s1 >> 27);
    return result;
}

float RandomGenerator::Value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int. Range(3, 7) has span 4, so the
    // remainder 0..3 gives 3..6.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

RandomGenerator& Random::Play() {
    static RandomGenerator g(1);
    return g;
}

RandomGenerator& Random::Effects() {
    static RandomGenerator g(2);
    return g;
}

void Random::SeedAll(std::uint64_t seed) {
    Play().Seed(seed);
    Effects().Seed(seed ^ 0xEFFEC75ull);
}

} // namespace eng
