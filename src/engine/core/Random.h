#pragma once

#include <cstdint>

namespace qv {

/// A small uniform generator whose sequence depends on its seed alone, on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    /// In [0, 1].
    float Value() { return static_cast<float>(Next() >> 40) / 16777215.0f; }
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` excluded; an empty range gives `min`.
    int Range(int min, int max);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The game's one source of chance. Main thread only. Particles and shakes keep their own `RandomSource`.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);

}  // namespace Random
}  // namespace qv
