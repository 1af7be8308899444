/*
 * Keeps a queue of aged positions behind a moving node and draws them as one tapering strip.
 * Update ages and drops points, then may add one; Render and Length add the node's present place
 * on top.
 */
#include "engine/world/TrailRenderer.h"

#include <vector>

#include "engine/render/Lines.h"
#include "engine/scene/Node.h"

namespace qv {

Vec2 TrailRenderer::Head() const {
    return FramePosition(GetNode());
}

void TrailRenderer::Update(float seconds) {
    // New points join at the back with age 0, so ages fall from front to back and expiry need only
    // look at the front.
    for (Point& point : points) point.age += seconds;
    while (!points.empty() && points.front().age >= time) points.pop_front();
    if (!emitting) return;
    const Vec2 head = Head();
    if (points.empty() || glm::distance(points.back().position, head) >= minVertexDistance) points.push_back({head, 0});
}

float TrailRenderer::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1].position, points[i].position);
    if (emitting && !points.empty()) length += glm::distance(points.back().position, Head());
    return length;
}

void TrailRenderer::Render(DrawList& list, const RenderContext& context) const {
    if (points.empty() || time <= 0) return;
    // The view's mean scale turns widths into pixels: a determinant of 10000 gives 100 pixels per
    // unit.
    const float scale = std::sqrt(std::abs(context.view.Determinant()));
    std::vector<StripPoint> strip;
    strip.reserve(points.size() + 1);
    auto add = [&](Vec2 position, float age) {
        const float t = Clamp01(age / time);
        strip.push_back(
            {context.view.Apply(position), Lerp(startWidth, endWidth, t) * scale, Lerp(startColor, endColor, t)});
    };
    for (const Point& point : points) add(point.position, point.age);
    // The node may have moved less than the minimum distance since the last kept point; this
    // closes that gap.
    if (emitting) add(Head(), 0);
    if (strip.size() < 2) return;
    DrawStrip(list, strip, sprite, context.opacity, blend);
}

}  // namespace qv
