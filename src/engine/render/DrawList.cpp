#include "engine/render/DrawList.h"

namespace qv {
namespace {

std::uint32_t Byte(float channel) {
    return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255));
}

Rect Intersection(const Rect& p, const Rect& q) {
    const Vec2 min = glm::max(p.Min(), q.Min());
    const Vec2 max = glm::max(min, glm::min(p.Max(), q.Max()));
    return Rect::Between(min, max);
}

}  // namespace

std::uint32_t PackColor(Color color, float opacity) {
    const float alpha = Clamp01(color.a * opacity);
    return Byte(color.r * alpha) | Byte(color.g * alpha) << 8 | Byte(color.b * alpha) << 16 | Byte(alpha) << 24;
}

DrawCommand& DrawList::CommandFor(TextureId texture, Blend blend) {
    const std::optional<Rect> clip = CurrentClip();
    if (commands.empty() || commands.back().texture != texture || commands.back().blend != blend ||
        commands.back().clip != clip) {
        commands.push_back({texture, blend, clip, static_cast<std::uint32_t>(indices.size()), 0});
    }
    return commands.back();
}

void DrawList::AddTriangles(TextureId texture, Blend blend, std::span<const Vertex> added,
                            std::span<const std::uint16_t> addedIndices) {
    if (addedIndices.empty()) return;
    // Nothing can show through an empty clip.
    if (const auto clip = CurrentClip(); clip && (clip->width <= 0 || clip->height <= 0)) return;
    DrawCommand& command = CommandFor(texture, blend);
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    for (const std::uint16_t index : addedIndices) indices.push_back(base + index);
    command.indexCount += static_cast<std::uint32_t>(addedIndices.size());
}

void DrawList::AddQuad(TextureId texture, Blend blend, const Affine& transform, Rect local, Rect uv, Color color,
                       float opacity) {
    const std::uint32_t rgba = PackColor(color, opacity);
    if (rgba == 0) return;  // premultiplied: nothing to add or cover
    const Vertex corners[] = {
        {transform.Apply({local.x, local.y}), {uv.x, uv.y + uv.height}, rgba},
        {transform.Apply({local.x + local.width, local.y}), {uv.x + uv.width, uv.y + uv.height}, rgba},
        {transform.Apply({local.x + local.width, local.y + local.height}), {uv.x + uv.width, uv.y}, rgba},
        {transform.Apply({local.x, local.y + local.height}), {uv.x, uv.y}, rgba},
    };
    static constexpr std::uint16_t QuadIndices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, blend, corners, QuadIndices);
}

void DrawList::PushClip(Rect screenRect) {
    clips.push_back(clips.empty() ? screenRect : Intersection(clips.back(), screenRect));
}

void DrawList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clips.clear();
}

}  // namespace qv
