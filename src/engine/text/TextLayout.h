#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextStyle.h"

namespace qv {

/// One glyph's picture, placed in the box's space: (0, 0) is the box's lower left corner.
struct GlyphQuad {
    Rect rect;
    Rect uv;
    TextureId texture = WhiteTexture;
    Color color;
};

struct TextLayout {
    /// Shadows first, then outlines, then fills, so that no glyph's stroke covers its neighbour.
    std::vector<GlyphQuad> quads;
    Vec2 box{0, 0};
    /// The size of the laid out text as it stands: widest line by the height of its lines.
    Vec2 size{0, 0};
    /// The size the text would take at its style's size with no box: what fit-to-content uses.
    Vec2 preferredSize{0, 0};
    /// The size used after shrinking to fit.
    float fontSize = 0;
    int lineCount = 0;
    /// The text leaves its box even after shrinking.
    bool overflowed = false;
    /// Some character is in none of the fonts.
    bool missingGlyph = false;
    /// Something that looked like a tag was not one, and shows as text.
    bool brokenMarkup = false;
    /// The glyph atlas it points into; see `IsStale`.
    int fontGeneration = 0;
};

/// Lays `utf8` out in a box of `box` screen pixels (a side of 0 or less is unbounded). Broken markup shows as text
/// and broken UTF-8 as U+FFFD: neither fails.
TextLayout LayoutText(std::string_view utf8, const TextStyle& style, Vec2 box);

/// Whether upper-cased labels give "i" the dotted capital "İ", as Turkish writes it. Off until set; set it before the
/// first label is laid out, since laid-out labels keep their letters.
void SetDottedCapitalI(bool dotted);

/// Whether the glyphs the layout points at were dropped since it was made (the fonts or their resolution changed), so
/// that it must be made again.
bool IsStale(const TextLayout& layout);

/// Draws a layout whose box's lower left corner is at `transform`'s origin.
void DrawText(DrawList& list, const TextLayout& layout, const Affine& transform, float opacity = 1);

}  // namespace qv
