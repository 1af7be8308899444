/*
 * Advances a 64-bit state and scrambles it into random numbers; the free functions share one
 * source, which runs from seed 1 until Seed is called.
 */
#include "engine/core/Random.h"

namespace qv {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow int. Range(2, 5) has span 3 and gives 2, 3
    // or 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

namespace Random {
namespace {
RandomSource source;
}

void Seed(std::uint64_t seed) {
    source = RandomSource(seed);
}

float Value() {
    return source.Value();
}

float Range(float min, float max) {
    return source.Range(min, max);
}

int Range(int min, int max) {
    return source.Range(min, max);
}

}  // namespace Random
}  // namespace qv
