#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace qv {

/// The trembling of a camera: shakes that grow over `fadeIn` seconds to their magnitude, then die away over `fadeOut`,
/// as smooth noise whose speed is the roughness. Shakes that overlap add up. A camera adds `Offset` to its place and
/// `Rotation` to its turn.
class CameraShake {
public:
    void Start(float magnitude, float roughness, float fadeIn, float fadeOut);
    void Advance(float seconds);
    bool IsShaking() const { return !shakes.empty(); }
    /// The present displacement (in the units of the influence) and turn, in degrees.
    Vec2 Offset() const { return offset; }
    float Rotation() const { return rotation; }
    /// How far a shake of magnitude 1 moves the camera and turns it.
    void SetInfluence(Vec2 position, float degrees) { positionInfluence = position, rotationInfluence = degrees; }
    void Seed(std::uint64_t seed) { random = RandomSource(seed); }

private:
    struct Instance {
        float magnitude, roughness, fadeIn, fadeOut;
        float age = 0;
        float tick = 0;
        /// Random values at whole ticks, one stream per axis, that the shake blends between.
        std::vector<float> noise;
        float Strength() const;
    };
    float Noise(Instance& shake, int axis);

    std::vector<Instance> shakes;
    Vec2 offset{0, 0};
    float rotation = 0;
    Vec2 positionInfluence{0.15f, 0.15f};
    float rotationInfluence = 1;
    RandomSource random{0x5eed};
};

}  // namespace qv
