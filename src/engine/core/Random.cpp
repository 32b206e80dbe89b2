/*
 * Draws its numbers from one Mersenne Twister, seeded from the system's random device on first use
 * until `seed` resets it.
 */
#include "engine/core/Random.h"

#include <random>

namespace umbrine::random {

namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device()()};
    return instance;
}

}  // namespace

void seed(uint32_t value) { generator().seed(value); }

// Dropping one of the 32 bits keeps the result within a non-negative int.
int next() { return static_cast<int>(generator()() >> 1); }

int between(int low, int high) {
    // An empty or reversed range gives `low` without advancing the generator.
    return high <= low ? low : std::uniform_int_distribution(low, high)(generator());
}

float between(float low, float high) { return low + (high - low) * unit(); }

float unit() { return std::uniform_real_distribution<float>()(generator()); }

}  // namespace umbrine::random
