#include "engine/world/Camera.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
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
    const Vec2 eye = FramePosition(GetNode()) + shake.Offset();
    const float turn = FrameRotation(GetNode()) + shake.Rotation();
    return Affine::Translate(ViewportPixels().Center()) * Affine::Scale(PixelsPerUnit()) * Affine::Rotate(-turn) *
           Affine::Translate(-eye);
}

void Camera::PlaceOnCanvas(Node& node) const {
    const Affine parent = node.Parent() ? node.Parent()->WorldMatrix() : Affine::Identity();
    const Affine local = parent.Inverse() * WorldToScreenMatrix();
    node.SetScale(std::hypot(local.a, local.b)).SetRotation(std::atan2(local.b, local.a) * Rad2Deg);
    // The local matrix may add an anchor offset; move by the difference so that the world's origin lands in place.
    node.SetPosition(node.Position() + (local.Apply({0, 0}) - node.LocalMatrix().Apply({0, 0})));
}

void Camera::Update(float seconds) {
    shake.Advance(seconds);
}

}  // namespace qv
