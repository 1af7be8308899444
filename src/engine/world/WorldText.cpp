/*
 * Draws text at screen resolution while its sizes stay in world units. Render derives the pixel
 * scale, LayoutAt returns the cached layout or builds a new one for that scale, and the drawing
 * matrix divides the scale out again. Setters only mark the cache as outdated.
 */
#include "engine/world/WorldText.h"

#include <cmath>

namespace qv {

void WorldText::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    // Zero never equals the scale Render asks for, which is above 0, so the next draw lays the
    // text out anew.
    laidOutAt = 0;
}

void WorldText::SetStyle(const TextStyle& value) {
    style = value;
    laidOutAt = 0;
}

void WorldText::SetBox(Vec2 value) {
    box = value;
    laidOutAt = 0;
}

void WorldText::SetColor(Color value) {
    style.color = value;
    laidOutAt = 0;
}

const TextLayout& WorldText::LayoutAt(float pixelsPerUnit) const {
    if (laidOutAt != pixelsPerUnit || IsStale(layout)) {
        TextStyle pixels = style;
        // At 100 pixels per unit a size of 0.5 becomes 50 pixels.
        pixels.size *= pixelsPerUnit;
        pixels.minSize *= pixelsPerUnit;
        pixels.shadow *= pixelsPerUnit;
        layout = LayoutText(text, pixels, box * pixelsPerUnit);
        laidOutAt = pixelsPerUnit;
    }
    return layout;
}

void WorldText::Render(DrawList& list, const RenderContext& context) const {
    if (text.empty()) return;
    const Affine toScreen = context.view * context.local;
    const float ppu = std::sqrt(std::abs(toScreen.Determinant()));
    if (ppu <= 0) return;
    const TextLayout& laid = LayoutAt(ppu);
    // A box's lower left corner is the layout's origin; an unbounded side already lays the text about 0.
    DrawText(list, laid, toScreen * Affine::Scale(1 / ppu) * Affine::Translate(-laid.box / 2.0f), context.opacity);
}

}  // namespace qv
