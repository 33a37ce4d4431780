/*
 * Steps a 64-bit counter and scrambles its value for each draw.
 */
#include "tools/sound/Random.h"

namespace hogsound {

uint64_t Random::Next() {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::Unit() {
    // The shift leaves 53 bits, all of which a double holds exactly, so the result cannot round up
    // to 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

uint64_t MixSeed(uint64_t seed, uint64_t part) {
    Random mixer(seed * 0x100000001B3ull + part);
    return mixer.Next();
}

} // namespace hogsound
