#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "frame/QVScreenScaler.h"

namespace qv {

class Camera;
class Node;
class Picture;

/// Screen pixels per world unit of the match: one world unit spans 100 field units at the field's scale.
inline constexpr float PixelsPerUnit = 98.46f;
/// The screen that the match page is drawn for.
inline constexpr Vec2 MatchDesign{QVScreenScaler::DesignWidth, QVScreenScaler::DesignHeight};

/// The match's camera, the engine's orthographic camera seen in the match's units. It sits on the node that holds the
/// match's world (the field, the arena's views), which the canvas draws, and places that node as the camera shows it.
/// World points are that node's local points, laid out on a 1080 by 1920 screen: at the default size on such a
/// screen they coincide with screen pixels, and on another shape that design is fitted whole and centred.
class MatchCamera : public Component {
public:
    /// Half the visible height in world units at rest.
    static constexpr float DefaultSize = 9.75f;

    explicit MatchCamera(Camera& eye);

    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value);
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    /// A shake of `magnitude` (world units), `roughness` wobbles a second, rising in `fadeIn` and dying in `fadeOut`.
    void Shake(float magnitude, float roughness, float fadeIn, float fadeOut);
    bool IsShaking() const;
    /// The tilt of the field about the middle of the screen, in degrees counter-clockwise: the camera turns the other
    /// way.
    void SetTilt(float degrees);
    float Tilt() const { return tilt; }

    Color background = Color::Black;
    /// What fills the screen behind the field.
    Picture* backdrop = nullptr;

    void Awake() override;
    void Update(float seconds) override;

private:
    void Apply();

    Ref<Camera> eye;
    float size = DefaultSize;
    float tilt = 0;
    bool shaken = false;
};

/// Fits the 1080 by 1920 design of the match page's controls to the screen, whole and centred, as the camera does
/// the field.
class DesignFit : public Component {
public:
    void Awake() override { Apply(); }
    void Update(float) override { Apply(); }

private:
    void Apply();
};

/// The match camera of the page that holds `node`; null outside a match page.
MatchCamera* CameraOf(const Node& node);

}  // namespace qv
