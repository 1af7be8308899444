/*
 * Collects triangles into batches that each become one draw call. `AddTriangles` drops what the
 * clip hides, appends the vertices, and lets `BatchFor` look for an earlier batch that can take
 * them without changing what covers what. All batches share one vertex array but keep their own
 * indices, which `Flatten` joins into one array when the commands or indices are asked for.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Textures.h"

namespace qv {
namespace {

/// How far back a run is looked for; further back would cost more than the draw call it saves.
constexpr std::size_t SearchDepth = 48;
/// Rectangles kept a run; beyond, a new piece widens the one it grows least.
constexpr std::size_t MaxAreas = 16;

std::uint32_t Byte(float channel) {
    return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255));
}

Rect Intersection(const Rect& p, const Rect& q) {
    // The second `max` keeps the size from going negative: rectangles that lie apart give one of
    // zero width or height.
    const Vec2 min = glm::max(p.Min(), q.Min());
    const Vec2 max = glm::max(min, glm::min(p.Max(), q.Max()));
    return Rect::Between(min, max);
}

Rect Union(const Rect& p, const Rect& q) {
    return Rect::Between(glm::min(p.Min(), q.Min()), glm::max(p.Max(), q.Max()));
}

float Area(const Rect& r) {
    return r.width * r.height;
}

}  // namespace

bool DrawList::Batch::Overlaps(const Rect& area) const {
    return std::any_of(areas.begin(), areas.end(), [&](const Rect& own) { return own.Overlaps(area); });
}

// The areas may cover more than the triangles but never less. Too large an area only costs a
// chance to join; too small a one would let later triangles slip beneath what they should cover.
void DrawList::Batch::Cover(const Rect& area) {
    if (areas.size() < MaxAreas) return areas.push_back(area);
    Rect* best = &areas[0];
    float bestGrowth = Area(Union(*best, area)) - Area(*best);
    for (Rect& own : areas) {
        const float growth = Area(Union(own, area)) - Area(own);
        if (growth < bestGrowth) best = &own, bestGrowth = growth;
    }
    *best = Union(*best, area);
}

// Colour (1, 0.5, 0, 1) at opacity 0.5 has alpha 0.5, so red is 128, green 64, blue 0 and alpha
// 128: 0x80004080.
std::uint32_t PackColor(Color color, float opacity) {
    const float alpha = Clamp01(color.a * opacity);
    return Byte(color.r * alpha) | Byte(color.g * alpha) << 8 | Byte(color.b * alpha) << 16 | Byte(alpha) << 24;
}

DrawList::Batch* DrawList::BatchFor(TextureId texture, Blend blend, const Rect& bounds, std::size_t firstVertex) {
    const std::optional<Rect> clip = CurrentClip();
    const std::size_t stop = batches.size() > SearchDepth ? batches.size() - SearchDepth : 0;
    // Newest first, down to and including `stop`: with 50 batches, `stop` is 2 and indices 49 to 2
    // are tried.
    for (std::size_t i = batches.size(); i-- > stop;) {
        Batch& batch = batches[i];
        if (batch.blend == blend && batch.clip == clip) {
            // Overlap with this batch itself is no bar, as the new triangles go to the end of its
            // indices and are drawn over its own.
            if (batch.texture == texture) return &batch;
            // A plain fill borrows the white spot of a texture rather than start a draw call of its own.
            const auto spot = texture == WhiteTexture ? Textures::WhiteSpot(batch.texture) : std::nullopt;
            if (spot) {
                // Touches only the vertices just added, so they must be in the array before
                // `BatchFor` is called.
                for (auto v = vertices.begin() + std::ptrdiff_t(firstVertex); v != vertices.end(); ++v) v->uv = *spot;
                return &batch;
            }
        }
        // Whatever it covers must stay above what comes now.
        if (batch.Overlaps(bounds)) break;
    }
    return nullptr;
}

void DrawList::AddTriangles(TextureId texture, Blend blend, std::span<const Vertex> added,
                            std::span<const std::uint16_t> addedIndices) {
    if (addedIndices.empty() || added.empty()) return;
    const std::optional<Rect> clip = CurrentClip();
    // Nothing can show through an empty clip.
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    Vec2 min = added[0].position, max = min;
    for (const Vertex& v : added) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
    // A pixel more on each side, for the filtered edge.
    Rect bounds = Rect::Between(min - Vec2(1), max + Vec2(1));
    if (clip) {
        // The rows a scroll view hides cost nothing.
        if (!bounds.Overlaps(*clip)) return;
        // Cropped so that the hidden part does not count as overlapping in later searches.
        bounds = Intersection(bounds, *clip);
    }
    const std::size_t base = vertices.size();
    vertices.insert(vertices.end(), added.begin(), added.end());
    Batch* batch = BatchFor(texture, blend, bounds, base);
    if (!batch) {
        batches.push_back({texture, blend, clip, {}, {}});
        batch = &batches.back();
    }
    batch->Cover(bounds);
    // Indices now count from the start of the shared array: with 100 vertices already there, index
    // 2 becomes 102.
    for (const std::uint16_t index : addedIndices) batch->indices.push_back(int(base) + index);
    flat = false;
}

void DrawList::AddQuad(TextureId texture, Blend blend, const Affine& transform, Rect local, Rect uv, Color color,
                       float opacity) {
    const std::uint32_t rgba = PackColor(color, opacity);
    if (rgba == 0) return;  // premultiplied: nothing to add or cover
    // Screen y runs up but `uv` runs down, so the bottom corners take the larger `uv.y`.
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
    // Nested clips can only shrink, so the last one alone is the clip in force.
    clips.push_back(clips.empty() ? screenRect : Intersection(clips.back(), screenRect));
}

void DrawList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
    clips.clear();
    flatIndices.clear();
    flatCommands.clear();
    flat = true;
}

// Two batches of 6 and 12 indices give commands starting at 0 and 6. Rebuilding may move the
// arrays, so spans handed out earlier do not outlast further adding.
void DrawList::Flatten() const {
    if (flat) return;
    flatIndices.clear();
    flatCommands.clear();
    for (const Batch& batch : batches) {
        flatCommands.push_back({batch.texture, batch.blend, batch.clip, std::uint32_t(flatIndices.size()),
                                std::uint32_t(batch.indices.size())});
        flatIndices.insert(flatIndices.end(), batch.indices.begin(), batch.indices.end());
    }
    flat = true;
}

std::span<const DrawCommand> DrawList::Commands() const {
    Flatten();
    return flatCommands;
}

std::span<const int> DrawList::Indices() const {
    Flatten();
    return flatIndices;
}

}  // namespace qv
