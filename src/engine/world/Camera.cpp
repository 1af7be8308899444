#include "engine/world/Camera.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

namespace {

Ref<Camera>& MainCamera() {
    static Ref<Camera> main;
    return main;
}

}  // namespace

Camera* Camera::Main() {
    return MainCamera().Get();
}

void Camera::MakeMain() {
    MainCamera() = this;
}

void Camera::Awake() {
    if (!Main()) MakeMain();
}

Vec2 Camera::ScreenSize() const {
    if (screenOverride) return *screenOverride;
    if (const Engine* engine = Engine::Current()) return engine->ScreenSize();
    return {1080, 1920};
}

Rect Camera::ViewportPixels() const {
    const Vec2 screen = ScreenSize();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::Aspect() const {
    const Rect pixels = ViewportPixels();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? ViewportPixels().height / (2 * orthographicSize) : 1;
}

Affine Camera::WorldToScreenMatrix() const {
    const Vec2 eye = FramePosition(GetNode()) + shakeOffset;
    const float turn = FrameRotation(GetNode()) + shakeRotation;
    return Affine::Translate(ViewportPixels().Center()) * Affine::Scale(PixelsPerUnit()) * Affine::Rotate(-turn) *
           Affine::Translate(-eye);
}

void Camera::Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    shakes.push_back({magnitude, roughness, fadeIn, fadeOut});
}

float Camera::ShakeInstance::Strength() const {
    if (age < fadeIn) return magnitude * age / fadeIn;
    const float out = age - fadeIn;
    return fadeOut > 0 && out < fadeOut ? magnitude * (1 - out / fadeOut) : 0;
}

// Smooth noise in [-1, 1]: random values at whole ticks, blended with a smoothstep.
float Camera::Noise(ShakeInstance& shake, int axis) {
    const int whole = static_cast<int>(shake.tick);
    while (shake.noise.size() < static_cast<std::size_t>(3 * (whole + 2)))
        shake.noise.push_back(random.Range(-1.0f, 1.0f));
    const float f = shake.tick - static_cast<float>(whole);
    const float s = f * f * (3 - 2 * f);
    return Lerp(shake.noise[3 * whole + axis], shake.noise[3 * (whole + 1) + axis], s);
}

void Camera::Update(float seconds) {
    shakeOffset = {0, 0};
    shakeRotation = 0;
    for (auto it = shakes.begin(); it != shakes.end();) {
        it->age += seconds;
        it->tick += seconds * it->roughness;
        if (it->age >= it->fadeIn + it->fadeOut) {
            it = shakes.erase(it);
            continue;
        }
        const float strength = it->Strength();
        shakeOffset += Vec2(Noise(*it, 0), Noise(*it, 1)) * positionInfluence * strength;
        shakeRotation += Noise(*it, 2) * rotationInfluence * strength;
        ++it;
    }
}

}  // namespace qv
