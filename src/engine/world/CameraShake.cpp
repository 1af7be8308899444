#include "engine/world/CameraShake.h"

namespace qv {

void CameraShake::Start(float magnitude, float roughness, float fadeIn, float fadeOut) {
    shakes.push_back({magnitude, roughness, fadeIn, fadeOut});
}

float CameraShake::Instance::Strength() const {
    if (age < fadeIn) return magnitude * age / fadeIn;
    const float out = age - fadeIn;
    return fadeOut > 0 && out < fadeOut ? magnitude * (1 - out / fadeOut) : 0;
}

// Smooth noise in [-1, 1]: random values at whole ticks, blended with a smoothstep.
float CameraShake::Noise(Instance& shake, int axis) {
    const int whole = static_cast<int>(shake.tick);
    while (shake.noise.size() < static_cast<std::size_t>(3 * (whole + 2)))
        shake.noise.push_back(random.Range(-1.0f, 1.0f));
    const float f = shake.tick - static_cast<float>(whole);
    const float s = f * f * (3 - 2 * f);
    return Lerp(shake.noise[3 * whole + axis], shake.noise[3 * (whole + 1) + axis], s);
}

void CameraShake::Advance(float seconds) {
    offset = {0, 0};
    rotation = 0;
    for (auto it = shakes.begin(); it != shakes.end();) {
        it->age += seconds;
        it->tick += seconds * it->roughness;
        if (it->age >= it->fadeIn + it->fadeOut) {
            it = shakes.erase(it);
            continue;
        }
        const float strength = it->Strength();
        offset += Vec2(Noise(*it, 0), Noise(*it, 1)) * positionInfluence * strength;
        rotation += Noise(*it, 2) * rotationInfluence * strength;
        ++it;
    }
}

}  // namespace qv
