/*
 * Turns lists of points into triangles for a DrawList. DrawStrip gives each point two vertices,
 * one on either side of it, set apart by EdgeOffset, and joins neighbouring pairs with two
 * triangles. DrawLine gives plain points one width and colour, passes them to DrawStrip, then
 * closes each end with a half disc from Cap.
 */
#include "engine/render/Lines.h"

#include <optional>
#include <vector>

namespace qv {
namespace {

// The unit normal to the left of travel: from (0, 0) to (3, 0) it is (0, 1). Equal points get (0,
// 1) too, as their length of zero cannot be divided by.
Vec2 Normal(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = glm::length(d);
    return length > 0 ? Vec2(-d.y, d.x) / length : Vec2(0, 1);
}

/// The offset to the left edge at point `i`: along the bisector of the bends, long enough to keep the width, but
/// never more than twice it, so that a sharp turn does not throw a spike. Repeated points are looked past.
Vec2 EdgeOffset(std::span<const StripPoint> points, std::size_t i) {
    const Vec2 here = points[i].position;
    std::optional<Vec2> before, after;
    // The test reads `j` before lowering it, so the unsigned index stops at 0 without wrapping.
    for (std::size_t j = i; j-- > 0 && !before;) {
        if (points[j].position != here) before = Normal(points[j].position, here);
    }
    for (std::size_t j = i + 1; j < points.size() && !after; ++j) {
        if (points[j].position != here) after = Normal(here, points[j].position);
    }
    if (!before && !after) return {0, 0};
    // An end point has a neighbour on one side only; using that normal twice cuts the strip square
    // there.
    const Vec2 in = before ? *before : *after, out = after ? *after : *before;
    Vec2 miter = in + out;
    const float length = glm::length(miter);
    // A full reversal makes the two normals cancel, leaving no bisector to normalise.
    miter = length > 1e-6f ? miter / length : in;
    // For a right-angle turn the cosine is 0.707, so a width of 10 gives an offset of 7.07. The
    // floor of 0.5 holds it to 10.
    const float cosine = std::max(glm::dot(miter, in), 0.5f);
    return miter * (points[i].width / 2 / cosine);
}

void Cap(DrawList& list, Vec2 center, Vec2 outward, float radius, std::uint32_t rgba, int corners, Blend blend) {
    std::vector<Vertex> fan{{center, Vec2(0.5f), rgba}};
    const float start = AngleOf(outward) - 90;
    for (int k = 0; k <= corners; ++k) {
        fan.push_back({center + DirectionOf(start + 180.0f * float(k) / float(corners)) * radius, Vec2(0.5f), rgba});
    }
    std::vector<std::uint16_t> indices;
    for (std::uint16_t k = 1; std::size_t(k) + 1 < fan.size(); ++k)
        indices.insert(indices.end(), {0, k, std::uint16_t(k + 1)});
    list.AddTriangles(WhiteTexture, blend, fan, indices);
}

}  // namespace

void DrawStrip(DrawList& list, std::span<const StripPoint> points, const Sprite* sprite, float opacity, Blend blend) {
    // Two vertices a point must stay within 16-bit indices: 0x7fff points use indices up to 65533.
    if (points.size() < 2 || points.size() > 0x7fff) return;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        along.push_back(along.back() + glm::distance(points[i - 1].position, points[i].position));
    }
    // When all points coincide the length is 0, and 1 stands in so that `u` stays finite.
    const float total = along.back() > 0 ? along.back() : 1;
    const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 offset = EdgeOffset(points, i);
        const float u = uv.x + uv.width * along[i] / total;
        const std::uint32_t rgba = PackColor(points[i].color, opacity);
        vertices.push_back({points[i].position + offset, {u, uv.y}, rgba});
        vertices.push_back({points[i].position - offset, {u, uv.y + uv.height}, rgba});
    }
    std::vector<std::uint16_t> indices;
    for (std::uint16_t i = 0; std::size_t(i) + 1 < points.size(); ++i) {
        // Point `i` owns vertices 2i (left) and 2i + 1 (right), so segment 1 becomes triangles 2,
        // 3, 5 and 2, 5, 4.
        const auto a = std::uint16_t(2 * i);
        indices.insert(indices.end(),
                       {a, std::uint16_t(a + 1), std::uint16_t(a + 3), a, std::uint16_t(a + 3), std::uint16_t(a + 2)});
    }
    list.AddTriangles(sprite ? sprite->texture : WhiteTexture, blend, vertices, indices);
}

void DrawLine(DrawList& list, std::span<const Vec2> points, float width, Color color, float opacity, int capVertices,
              Blend blend) {
    if (points.size() < 2 || width <= 0) return;
    std::vector<StripPoint> strip;
    for (const Vec2 p : points) strip.push_back({p, width, color});
    DrawStrip(list, strip, nullptr, opacity, blend);
    if (capVertices <= 0) return;
    const std::uint32_t rgba = PackColor(color, opacity);
    const std::size_t last = points.size() - 1;
    Cap(list, points[0], points[0] - points[1], width / 2, rgba, capVertices, blend);
    Cap(list, points[last], points[last] - points[last - 1], width / 2, rgba, capVertices, blend);
}

}  // namespace qv
