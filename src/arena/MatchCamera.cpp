#include "arena/MatchCamera.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

namespace {

/// The scale that fits the design whole on a screen.
float DesignScale(Vec2 screen) {
    return std::min(screen.x / MatchDesign.x, screen.y / MatchDesign.y);
}

}  // namespace

MatchCamera::MatchCamera(Camera& camera) : eye(camera) {}

void MatchCamera::SetOrthographicSize(float value) {
    size = std::max(value, 0.01f);
    Apply();
}

Vec2 MatchCamera::ScreenToWorld(Vec2 screen) const {
    return eye->ScreenToWorld(screen);
}

Vec2 MatchCamera::WorldToScreen(Vec2 world) const {
    return eye->WorldToScreen(world);
}

void MatchCamera::Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    eye->Shake(magnitude, roughness, fadeIn, fadeOut);
}

bool MatchCamera::IsShaking() const {
    return eye->IsShaking();
}

void MatchCamera::SetTilt(float degrees) {
    tilt = degrees;
    Apply();
}

void MatchCamera::Awake() {
    // The match measures a shake on the field, which it moves by world units of the field's scale and turns by
    // degrees; the camera moves and turns the other way.
    eye->SetShakeInfluence(Vec2{-0.15f * PixelsPerUnit}, -1);
    Apply();
}

void MatchCamera::Update(float /*seconds*/) {
    // The camera's own step has moved the shake on; the world follows while it trembles and once as it settles.
    const bool shaking = eye->IsShaking();
    if (shaking || shaken) Apply();
    shaken = shaking;
}

void MatchCamera::Apply() {
    // The camera looks at the middle of the design; at rest it shows the fitted design's height, and the zoom and
    // the tilt turn about the middle of the screen.
    const Vec2 screen = eye->ScreenSize();
    eye->SetOrthographicSize(size / DefaultSize * screen.y / (2 * DesignScale(screen)));
    SetFramePosition(eye->GetNode(), MatchDesign / 2.0f);
    eye->GetNode().SetRotation(-tilt);
    GetNode().SetAnchors({0, 0}).SetPivot({0, 0});
    eye->PlaceOnCanvas(GetNode());
}

void DesignFit::Apply() {
    const Vec2 screen = GetScreenSize();
    const float fit = DesignScale(screen);
    GetNode().SetAnchors({0, 0}).SetPivot({0, 0}).SetScale(fit).SetPosition((screen - MatchDesign * fit) / 2.0f);
}

MatchCamera* CameraOf(const Node& node) {
    return node.GetInParents<MatchCamera>();
}

}  // namespace qv
