#pragma once

#include <optional>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/world/CameraShake.h"

namespace qv {

class Node;

/// An orthographic camera in a `World`: it looks at its node's position, turned with its node, and shows
/// `OrthographicSize()` world units from the middle to the top of its viewport.
class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    /// The part of the screen drawn into, in fractions of the screen, from its lower left.
    Rect Viewport() const { return viewport; }
    void SetViewport(Rect fractions) { viewport = fractions; }
    /// Filled over the viewport before the world is drawn; none leaves what lies below.
    std::optional<Color> Background() const { return background; }
    void SetBackground(std::optional<Color> color) { background = color; }
    /// The screen the viewport is a part of; the engine's screen unless set.
    void SetScreenSize(std::optional<Vec2> size) { screenOverride = size; }
    Vec2 ScreenSize() const;

    /// The viewport in screen pixels.
    Rect ViewportPixels() const;
    /// Width over height of the viewport.
    float Aspect() const;
    float PixelsPerUnit() const;

    /// World coordinates into screen pixels, the shake included.
    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix().Inverse().Apply(screen); }
    /// For a world drawn by the canvas rather than by world renderers: moves, turns and scales `node` so that its own
    /// points are world points as this camera shows them.
    void PlaceOnCanvas(Node& node) const;

    /// Starts a shake: it grows over `fadeIn` seconds to `magnitude`, then dies away over `fadeOut`. `roughness` is
    /// how fast it trembles. Shakes that overlap add up.
    void Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
        shake.Start(magnitude, roughness, fadeIn, fadeOut);
    }
    bool IsShaking() const { return shake.IsShaking(); }
    /// The shake's present displacement: world units and degrees.
    Vec2 ShakeOffset() const { return shake.Offset(); }
    float ShakeRotation() const { return shake.Rotation(); }
    /// How far a shake of magnitude 1 moves the camera (world units) and turns it (degrees).
    void SetShakeInfluence(Vec2 position, float degrees) { shake.SetInfluence(position, degrees); }
    void SeedShake(std::uint64_t seed) { shake.Seed(seed); }

    /// The camera that views code asks for when none was handed to it: the first made, until another is made main
    /// or it goes.
    static Camera* Main();
    void MakeMain();

    void Awake() override;
    void Update(float seconds) override;

private:
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};
    std::optional<Color> background;
    std::optional<Vec2> screenOverride;
    CameraShake shake;
};

}  // namespace qv
