#include "arena/MatchCamera.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

void MatchCamera::SetOrthographicSize(float value) {
    size = std::max(value, 0.01f);
    Apply();
}

Vec2 MatchCamera::ScreenToWorld(Vec2 screen) const {
    return GetNode().ToLocal(screen);
}

Vec2 MatchCamera::WorldToScreen(Vec2 world) const {
    return GetNode().ToScreen(world);
}

void MatchCamera::Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    shake.Start(magnitude, roughness, fadeIn, fadeOut);
}

void MatchCamera::SetTilt(float degrees) {
    tilt = degrees;
    Apply();
}

void MatchCamera::Awake() {
    // A shake moves the match's world by world units of the field's scale.
    shake.SetInfluence(Vec2{0.15f * PixelsPerUnit}, 1);
    Apply();
}

void MatchCamera::Update(float seconds) {
    const bool was = shake.IsShaking();
    shake.Advance(seconds);
    if (was || shake.IsShaking()) Apply();
}

void MatchCamera::Apply() {
    // The match is laid out on a 1080 by 1920 screen; on another shape that design is fitted whole and centred, and
    // the zoom and the tilt turn about the middle of the screen.
    Node& world = GetNode();
    const Vec2 screen = GetScreenSize();
    const Vec2 design = MatchDesign;
    const float fit = std::min(screen.x / design.x, screen.y / design.y);
    const float zoom = DefaultSize / size * fit;
    world.SetAnchors({0, 0}).SetPivot({0, 0});
    world.SetScale(zoom);
    const float turn = tilt + shake.Rotation();
    world.SetRotation(turn);
    const Affine local = Affine::Translate(screen / 2.0f) * Affine::Rotate(turn) * Affine::Scale(Vec2{zoom}) *
                         Affine::Translate(-design / 2.0f);
    world.SetPosition(local.Apply({0, 0}) + shake.Offset());
}

void DesignFit::Apply() {
    const Vec2 screen = GetScreenSize();
    const Vec2 design = MatchDesign;
    const float fit = std::min(screen.x / design.x, screen.y / design.y);
    GetNode().SetAnchors({0, 0}).SetPivot({0, 0}).SetScale(fit).SetPosition((screen - design * fit) / 2.0f);
}

MatchCamera* CameraOf(const Node& node) {
    return node.GetInParents<MatchCamera>();
}

}  // namespace qv
