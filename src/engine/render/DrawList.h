#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace qv {

/// A texture known to `Textures`. 0 is a white pixel, for plain fills.
using TextureId = std::uint32_t;
inline constexpr TextureId WhiteTexture = 0;

enum class Blend { Normal, Additive };

/// A corner of a triangle in screen pixels. `uv` runs from the image's top left (0, 0) to its bottom right (1, 1).
/// `rgba` is premultiplied, red in the lowest byte.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t rgba = 0xffffffff;
};

/// Packs a straight colour, faded by `opacity`, into premultiplied bytes.
std::uint32_t PackColor(Color color, float opacity = 1);

/// A run of triangles that can go to the GPU in one call.
struct DrawCommand {
    TextureId texture = WhiteTexture;
    Blend blend = Blend::Normal;
    /// In screen pixels; none means the whole screen.
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// What a frame draws, back to front. Triangles join an earlier run of the same texture, blend and clip when nothing
/// drawn since then overlaps them, so that a screen of panels, icons and labels takes a few draw calls.
class DrawList {
public:
    /// `indices` count from the first of `vertices`.
    void AddTriangles(TextureId texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices);
    /// The rectangle `local`, placed by `transform`, showing the part `uv` of the texture.
    void AddQuad(TextureId texture, Blend blend, const Affine& transform, Rect local, Rect uv, Color color,
                 float opacity);

    /// Draws only inside `screenRect` (intersected with the clips already pushed) until the matching `PopClip`.
    void PushClip(Rect screenRect);
    void PopClip();
    /// The clip in force, or none.
    std::optional<Rect> CurrentClip() const { return clips.empty() ? std::nullopt : std::optional(clips.back()); }

    void Clear();

    std::span<const Vertex> Vertices() const { return vertices; }
    /// The runs in drawing order, each a range of `Indices()`.
    std::span<const DrawCommand> Commands() const;
    std::span<const int> Indices() const;
    /// Draw calls that presenting this list takes.
    int DrawCalls() const { return static_cast<int>(batches.size()); }
    bool Empty() const { return batches.empty(); }

private:
    struct Batch {
        TextureId texture;
        Blend blend;
        std::optional<Rect> clip;
        /// Where its triangles may touch the screen: a few rectangles, each around one or more of its pieces.
        std::vector<Rect> areas;

        bool Overlaps(const Rect& area) const;
        void Cover(const Rect& area);
        std::vector<int> indices;
    };
    Batch* BatchFor(TextureId texture, Blend blend, const Rect& bounds, std::size_t firstVertex);
    void Flatten() const;

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
    mutable std::vector<int> flatIndices;
    mutable std::vector<DrawCommand> flatCommands;
    mutable bool flat = true;
};

}  // namespace qv
