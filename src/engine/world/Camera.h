#pragma once

#include <optional>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {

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

    /// Starts a shake: it grows over `fadeIn` seconds to `magnitude`, then dies away over `fadeOut`. `roughness` is
    /// how fast it trembles. Shakes that overlap add up.
    void Shake(float magnitude, float roughness, float fadeIn, float fadeOut);
    bool IsShaking() const { return !shakes.empty(); }
    /// The shake's present displacement: world units and degrees.
    Vec2 ShakeOffset() const { return shakeOffset; }
    float ShakeRotation() const { return shakeRotation; }
    /// How far a shake of magnitude 1 moves the camera (world units) and turns it (degrees).
    void SetShakeInfluence(Vec2 position, float degrees) { positionInfluence = position, rotationInfluence = degrees; }
    void SeedShake(std::uint64_t seed) { random = RandomSource(seed); }

    /// The camera that views code asks for when none was handed to it: the first made, until another is made main
    /// or it goes.
    static Camera* Main();
    void MakeMain();

    void Awake() override;
    void Update(float seconds) override;

private:
    struct ShakeInstance {
        float magnitude, roughness, fadeIn, fadeOut;
        float age = 0;
        float tick = 0;
        /// Random values at whole ticks, one stream per axis, that the shake blends between.
        std::vector<float> noise;
        float Strength() const;
    };
    float Noise(ShakeInstance& shake, int axis);

    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};
    std::optional<Color> background;
    std::optional<Vec2> screenOverride;
    std::vector<ShakeInstance> shakes;
    Vec2 shakeOffset{0, 0};
    float shakeRotation = 0;
    Vec2 positionInfluence{0.15f, 0.15f};
    float rotationInfluence = 1;
    RandomSource random{0x5eed};
};

}  // namespace qv
