/*
 * Lays out and draws a label, keeping two cached results: the layout for the node's present box
 * and the preferred size, which ignores that box. Both are rebuilt on request, so setters only
 * store values and, where needed, mark the caches invalid.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Node.h"

namespace qv {

Text::Text(std::string text, const TextStyle& style) : Graphic(false), text(std::move(text)), style(style) {
    SetColor(style.color);
}

Text& Text::SetText(std::string value) {
    text = std::move(value);
    return *this;
}

Text& Text::SetStyle(const TextStyle& value) {
    // Style and maximum width are not among the values the caches compare, so their setters must
    // invalidate both. Text is compared, so SetText need not.
    style = value;
    SetColor(value.color);
    cache.valid = preferred.valid = false;
    return *this;
}

Text& Text::SetFontSize(float size) {
    style.size = size;
    cache.valid = preferred.valid = false;
    return *this;
}

Text& Text::SetMaxWidth(float width) {
    maxWidth = width;
    cache.valid = preferred.valid = false;
    return *this;
}

TextStyle Text::Effective() const {
    TextStyle effective = style;
    // The graphic's colour replaces the style's, which is why SetStyle also passes its colour to
    // SetColor.
    effective.color = DrawColor();
    return effective;
}

// Laying text out is the costly part of a label, so it is done again only when what it depends on changes.
const TextLayout& Text::Layout() const {
    const Vec2 box = GetNode().Size();
    const Color color = DrawColor();
    if (!cache.valid || cache.text != text || cache.box != box || !(cache.color == color)) {
        TextStyle effective = Effective();
        // A label held to a maximum width wraps at its box, which the fitting has made that wide.
        if (maxWidth > 0) effective.wrap = true;
        cache.layout = LayoutText(text, effective, box);
        cache.valid = true;
        cache.text = text;
        cache.box = box;
        cache.color = color;
    }
    return cache.layout;
}

Vec2 Text::PreferredSize() const {
    const Color color = DrawColor();
    if (preferred.valid && preferred.text == text && preferred.color == color) return preferred.size;
    preferred = {true, text, color, Measure()};
    return preferred.size;
}

Vec2 Text::Measure() const {
    const TextStyle effective = Effective();
    const Vec2 natural = LayoutText(text, effective, {0, 0}).preferredSize;
    if (maxWidth <= 0 || natural.x <= maxWidth) return natural;
    TextStyle wrapped = effective;
    wrapped.wrap = true;
    // Shrinking is off so that the height is that of the text at its full size. With a limit of
    // 200, text 350 wide reports a width of 200 and its wrapped height.
    wrapped.shrinkToFit = false;
    return {maxWidth, LayoutText(text, wrapped, {maxWidth, 0}).size.y};
}

void Text::Draw(DrawList& list, const Affine& world, float opacity) const {
    if (text.empty()) return;
    const Rect rect = GetNode().LocalRect();
    // The layout is drawn from the rectangle's minimum corner, which need not be the node's
    // origin.
    DrawText(list, Layout(), world * Affine::Translate(rect.Min()), opacity);
}

}  // namespace qv
