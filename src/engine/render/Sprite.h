#pragma once

#include <string>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace qv {

/// A picture in an atlas. `uv` is its part of the texture (see `Vertex`), `size` its natural size in screen pixels,
/// `border` the nine-slice edges in screen pixels, `pivot` from its lower left (0, 0) to upper right (1, 1).
struct Sprite {
    TextureId texture = WhiteTexture;
    Rect uv{0, 0, 1, 1};
    Vec2 size{1, 1};
    Insets border;
    Vec2 pivot{0.5f, 0.5f};
    std::string name;

    bool HasBorder() const { return border.left > 0 || border.top > 0 || border.right > 0 || border.bottom > 0; }
};

/// How a sprite is drawn, with the tint, opacity and blend every way of drawing shares.
struct SpritePaint {
    Color tint = Color::White;
    float opacity = 1;
    Blend blend = Blend::Normal;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts. Horizontal: Left or Right. Vertical: Bottom or Top. Radial: the edge its sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

/// The sprite stretched over `rect` (in the space of `transform`).
void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect,
                const SpritePaint& paint = {});

/// Corners keep their size (times `borderScale`), edges stretch one way, the middle both ways. Corners shrink
/// evenly when `rect` is smaller than the borders. The pieces share their edges, so no seam shows between them.
void DrawNineSlice(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect,
                   const SpritePaint& paint = {}, float borderScale = 1, bool fillCenter = true);

/// Shows the part `amount` (0 to 1) of the sprite: a bar that grows from `origin`, or a clock hand sweep that starts
/// at the middle of the `origin` edge.
void DrawFilled(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, FillMethod method,
                float amount, FillOrigin origin, bool clockwise = true, const SpritePaint& paint = {});

/// Repeats the sprite at its natural size (times `scale`) over `rect`, cutting the last row and column.
void DrawTiled(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, const SpritePaint& paint = {},
               float scale = 1);

/// The sprite stretched over `rect` with its picture shifted by `offset` (in sprite widths and heights, x to the
/// right and y up) and wrapped around, as a texture that repeats would be. It draws up to four quads from inside the
/// sprite's own part of the atlas, so the neighbours there never show.
void DrawWrapped(DrawList& list, const Sprite& sprite, const Affine& transform, Rect rect, Vec2 offset,
                 const SpritePaint& paint = {});

}  // namespace qv
