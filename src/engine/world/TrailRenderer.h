#pragma once

#include <deque>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

/// A band left behind by its moving node: each point lives `Time()` seconds, and the band thins from `StartWidth` at
/// the node to `EndWidth` at its oldest point while its colour goes from `StartColor` to `EndColor`.
class TrailRenderer : public WorldRenderer {
public:
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    void SetWidths(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }
    /// Closer points than this (world units) are not kept.
    void SetMinVertexDistance(float distance) { minVertexDistance = distance; }
    void SetSprite(const Sprite* value) { sprite = value; }
    void SetBlend(Blend value) { blend = value; }
    /// Off, the trail leaves no new points and what it left fades away.
    void SetEmitting(bool on) { emitting = on; }
    bool IsEmitting() const { return emitting; }
    /// Forgets every point: after a jump, the trail starts afresh.
    void Clear() { points.clear(); }

    /// The points kept, oldest first, in world units.
    std::size_t PointCount() const { return points.size(); }
    /// The band's length from its oldest point to the node, world units.
    float Length() const;

    void Update(float seconds) override;
    void Render(DrawList& list, const RenderContext& context) const override;

private:
    struct Point {
        Vec2 position;
        float age;
    };
    Vec2 Head() const;

    std::deque<Point> points;
    float time = 0.5f;
    float startWidth = 0.3f, endWidth = 0;
    Color startColor = Color::White, endColor = Color::White.WithAlpha(0);
    float minVertexDistance = 0.05f;
    const Sprite* sprite = nullptr;
    Blend blend = Blend::Normal;
    bool emitting = true;
};

}  // namespace qv
