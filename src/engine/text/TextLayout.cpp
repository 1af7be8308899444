#include "engine/text/TextLayout.h"

namespace qv {

TextLayout LayoutText(std::string_view, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    layout.box = box;
    layout.fontSize = style.size;
    return layout;
}

void DrawText(DrawList& list, const TextLayout& layout, const Affine& transform, float opacity) {
    for (const GlyphQuad& quad : layout.quads) {
        list.AddQuad(quad.texture, Blend::Normal, transform, quad.rect, quad.uv, quad.color, opacity);
    }
}

}  // namespace qv
