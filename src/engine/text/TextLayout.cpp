/*
 * Turns a UTF-8 string and a style into placed glyph quads, and later draws such quads. LayoutText
 * decodes and shapes the text once, breaks it into lines, shrinks it if asked, and places what
 * came out. Advances are kept in ems, so a new size needs only another factor and another breaking
 * pass, not another shaping. Items, glyphs and lines refer to each other by index into one item
 * list, which must not change once shaping has begun. Coordinates have y pointing up from the
 * box's lower left corner.
 */
#include "engine/text/TextLayout.h"

#include <glm/common.hpp>

#include "engine/text/FontFace.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace qv {
namespace {

using Fonts::Face;

bool dottedCapitalI = false;

/// Latin letters, with the one rule that a language changes: the capital of "i".
char32_t UpperCase(char32_t c) {
    // This has to come before the a to z range, which would turn "i" into a plain "I".
    if (c == U'i' && dottedCapitalI) return 0x130;
    if (c >= U'a' && c <= U'z') return c - 32;
    // Latin-1 small letters lie 32 above their capitals, as 0xE9 does above 0xC9. 0xF7 is the
    // division sign, so it is left out.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // The dotless i is odd and inside the first pair range, so without this line it would become
    // 0x130, the dotted capital.
    if (c == 0x131) return U'I';
    // In these blocks capitals and small letters alternate, but which of them is even differs:
    // 0x101 goes to 0x100, while 0x13A goes to 0x139. 0x138 and 0x149 fall between the ranges and
    // stay as they are.
    const bool oddPairs = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool evenPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((oddPairs && c % 2 == 1) || (evenPairs && c % 2 == 0)) return c - 1;
    return c;
}

/// A character ready to be placed: its face and its advance in ems.
struct Item {
    char32_t code;
    Color color;
    float size;
    Face face;
    bool embolden;
    // The sum over the glyphs that name this character. It stays 0 for a newline and for a
    // character whose face does not open.
    float advance = 0;
};

struct Prepared {
    std::vector<Item> items;
    // In text order; each `charIndex` is an index into `items`.
    std::vector<ShapedGlyph> glyphs;
    bool missing = false;
    bool broken = false;
};

Prepared Prepare(std::string_view utf8, const TextStyle& style) {
    Prepared prepared;
    const StyledText styled = ParseMarkup(DecodeUtf8(utf8), style.color, style.size, style.markup);
    prepared.broken = styled.broken;
    for (StyledChar styledChar : styled.chars) {
        char32_t code = styledChar.code;
        // Done before the next check, which would drop a tab as a control character.
        if (code == U'\t') code = U' ';
        // Dropping the carriage return here makes "\r\n" count as one line break.
        if (code < 0x20 && code != U'\n') continue;
        if (style.upperCase) code = UpperCase(code);
        // Bold markup goes one weight up. Past Black there is no heavier weight, so the weight is
        // held at Black and the glyph is emboldened instead.
        int weight = int(style.weight) + (styledChar.bold ? 1 : 0);
        const bool embolden = weight > int(FontWeight::Black);
        weight = std::min(weight, int(FontWeight::Black));
        std::optional<Face> face = Fonts::FaceFor(FontWeight(weight), code);
        if (!face && code != U'\n') prepared.missing = true;
        // A character that no font has still gets an item, so that later indices hold and it can
        // be reported as missing.
        prepared.items.push_back({code, styledChar.color, styledChar.size, face.value_or(Face(weight)), embolden});
    }
    // Runs of one face, size and weight are shaped together, so that they kern.
    std::vector<char32_t> codes;
    for (std::size_t start = 0; start < prepared.items.size();) {
        const Item& first = prepared.items[start];
        std::size_t end = start + 1;
        // Colour is not compared, so a colour change inside a word does not break its kerning. A
        // newline always forms a run of its own, which is then not shaped.
        while (end < prepared.items.size() && prepared.items[end].face == first.face &&
               prepared.items[end].size == first.size && prepared.items[end].embolden == first.embolden &&
               prepared.items[end].code != U'\n' && first.code != U'\n') {
            ++end;
        }
        if (first.code != U'\n') {
            if (const FontFace* face = Fonts::Open(first.face)) {
                codes.clear();
                for (std::size_t i = start; i < end; ++i) codes.push_back(prepared.items[i].code);
                // `codes` starts from 0 for each run, while `charIndex` counts over all items, so
                // the run's start goes along.
                face->Shape(codes, start, prepared.glyphs);
            }
        }
        start = end;
    }
    // Summed rather than assigned, because one character may be drawn by several glyphs.
    for (const ShapedGlyph& glyph : prepared.glyphs) prepared.items[glyph.charIndex].advance += glyph.advance;
    return prepared;
}

// A range of items with `end` exclusive. It keeps the spaces at its end but not the newline that
// closed it; `size` is that of its largest character.
struct Line {
    std::size_t start = 0, end = 0;
    float width = 0, size = 0;
};

struct Block {
    std::vector<Line> lines;
    float width = 0, height = 0;
    /// A word longer than the box had to be cut.
    bool cutWord = false;
};

// Breaks greedily, filling each line before starting the next. It holds a reference to the items,
// and Run moves the result out, so one object serves one run.
class Breaker {
public:
    Breaker(const Prepared& prepared, const TextStyle& style, float factor, float wrapWidth)
        : items(prepared.items),
          factor(factor),
          wrapWidth(wrapWidth),
          baseSize(style.size),
          lineSpacing(style.lineSpacing) {}

    // With 10 pixels a character and a width of 90, "aaa bbb ccc" first overflows at index 9, the
    // second "c". The line is closed at 8, after the space, and x starts again at 10 for the "c"
    // already passed.
    Block Run() {
        std::size_t lineStart = 0, lastBreak = 0;
        float x = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].code == U'\n') {
                Finish(lineStart, i);
                lineStart = lastBreak = i + 1;
                x = 0;
                continue;
            }
            const float width = Advance(i);
            // A space never starts a new line; it may hang over the edge. Asking for `i >
            // lineStart` leaves at least one character on each line, even if it is wider than the
            // box. The 0.01 absorbs rounding.
            if (wrapWidth > 0 && x + width > wrapWidth + 0.01f && i > lineStart && items[i].code != U' ') {
                const std::size_t cut = lastBreak > lineStart ? lastBreak : i;
                if (cut == i) block.cutWord = true;
                Finish(lineStart, cut);
                lineStart = lastBreak = cut;
                x = 0;
                // The characters between the cut and this one now belong to the new line, so their
                // widths are counted again.
                for (std::size_t j = cut; j < i; ++j) x += Advance(j);
            }
            x += width;
            if (items[i].code == U' ') lastBreak = i + 1;
        }
        // Runs for empty text and after a final newline too, so a block has at least one line.
        Finish(lineStart, items.size());
        Measure();
        return std::move(block);
    }

private:
    // `factor` is the tried size over the style's size, so sizes set by markup shrink in
    // proportion.
    float Advance(std::size_t i) const { return items[i].advance * items[i].size * factor; }

    // Spaces at the end add nothing to the width, which keeps centred and right-aligned lines
    // true, but they still count for the line's size.
    void Finish(std::size_t start, std::size_t end) {
        Line line{start, end, 0, 0};
        std::size_t visibleEnd = end;
        while (visibleEnd > start && items[visibleEnd - 1].code == U' ') --visibleEnd;
        for (std::size_t i = start; i < end; ++i) {
            if (i < visibleEnd) line.width += Advance(i);
            line.size = std::max(line.size, items[i].size * factor);
        }
        // A blank line has no characters to take a size from, and would otherwise have no height.
        if (line.size == 0) line.size = baseSize * factor;
        block.lines.push_back(line);
    }

    void Measure() {
        for (const Line& line : block.lines) block.width = std::max(block.width, line.width);
        block.height = 0;
        for (std::size_t i = 0; i < block.lines.size(); ++i) block.height += block.lines[i].size * Spacing(i);
    }

    // Spacing lies between lines, so the last counts its bare size: two lines of 32 at 1.15 make
    // 36.8 + 32 = 68.8.
    float Spacing(std::size_t line) const { return line + 1 < block.lines.size() ? lineSpacing : 1; }

    const std::vector<Item>& items;
    float factor, wrapWidth, baseSize, lineSpacing;
    Block block;
};

Block Break(const Prepared& prepared, const TextStyle& style, float factor, float wrapWidth) {
    return Breaker(prepared, style, factor, wrapWidth).Run();
}

bool Fits(const Block& block, Vec2 box) {
    return (box.x <= 0 || block.width <= box.x + 0.01f) && (box.y <= 0 || block.height <= box.y + 0.01f);
}

/// The largest whole size from `minSize` up that fits, or `minSize` when none does.
float ShrunkSize(const Prepared& prepared, const TextStyle& style, Vec2 box) {
    // Shrinking comes before cutting a word in two.
    const auto fits = [&](float size) {
        // Each try breaks the lines afresh, since a smaller size lets more words onto a line.
        const Block block = Break(prepared, style, size / style.size, style.wrap ? box.x : 0);
        return Fits(block, box) && !block.cutWord;
    };
    int low = int(std::ceil(std::max(1.0f, style.minSize))), high = int(std::floor(style.size));
    // The caller has already found that the style's own size does not fit, so a whole one is not
    // tried again: 32 starts the search at 31, 32.5 at 32.
    if (float(high) == style.size) --high;
    if (high < low || !fits(float(low))) return std::min(style.size, std::max(1.0f, style.minSize));
    // `low` is a size known to fit throughout. The middle is rounded up so that the range shrinks
    // each time: with 18 and 19 left, rounding down would try 18 for ever.
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(float(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return float(low);
}

class Placer {
public:
    Placer(const Prepared& prepared, const TextStyle& style, float factor, TextLayout& layout)
        : prepared(prepared), style(style), factor(factor), layout(layout) {}

    void Place(const Block& block, Vec2 box) {
        // The top edge of the first line. A block 40 high in the middle of a box of 100 starts at
        // 50 + 20 = 70.
        float top = style.valign == VAlign::Top      ? box.y
                    : style.valign == VAlign::Middle ? box.y / 2 + block.height / 2
                                                     : block.height;
        std::size_t next = 0;
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            const Line& line = block.lines[i];
            const float x =
                style.align == HAlign::Left ? 0 : (box.x - line.width) / (style.align == HAlign::Center ? 2 : 1);
            // The look puts the baseline 0.335 of the size below the middle of the line.
            const float baseline = top - line.size / 2 - 0.335f * line.size;
            // `next` carries the place in the glyph list from line to line, so the list is walked
            // once; this relies on glyphs being in text order.
            next = PlaceLine(line, {x, baseline}, next);
            top -= line.size * style.lineSpacing;
        }
        layout.quads.reserve(shadows.size() + outlines.size() + fills.size());
        for (auto* layer : {&shadows, &outlines, &fills})
            layout.quads.insert(layout.quads.end(), layer->begin(), layer->end());
    }

private:
    std::size_t PlaceLine(const Line& line, Vec2 pen, std::size_t next) {
        const auto& glyphs = prepared.glyphs;
        while (next < glyphs.size() && glyphs[next].charIndex < line.start) ++next;
        for (; next < glyphs.size() && glyphs[next].charIndex < line.end; ++next) {
            const ShapedGlyph& glyph = glyphs[next];
            const Item& item = prepared.items[glyph.charIndex];
            const float size = item.size * factor;
            // Glyph offsets and advances are in ems, so both are scaled here. A space draws
            // nothing but still moves the pen.
            if (item.code != U' ') Emit(glyph, item, size, pen + glyph.offset * size);
            pen.x += glyph.advance * size;
        }
        return next;
    }

    void Emit(const ShapedGlyph& glyph, const Item& item, float size, Vec2 origin) {
        const Fonts::AtlasGlyph& fill = Fonts::Glyph(item.face, glyph.glyph, size, 0, item.embolden);
        if (fill.empty) return;
        const Fonts::AtlasGlyph* back = &fill;
        if (style.outline > 0) {
            // Half the stroke's width goes on each side of the contour: an outline of 0.1 at size
            // 40 is a stroke of 4, so 2 is passed.
            back = &Fonts::Glyph(item.face, glyph.glyph, size, style.outline * size / 2, item.embolden);
            if (!back->empty) outlines.push_back(Quad(*back, origin, style.outlineColor));
        }
        // The shadow is cast by the outlined shape if there is one. Its offset follows the label's
        // shrinking, but not sizes set by markup.
        if (style.shadow != Vec2(0, 0) && !back->empty) {
            shadows.push_back(Quad(*back, origin + style.shadow * factor, style.shadowColor));
        }
        fills.push_back(Quad(fill, origin, item.color));
    }

    static GlyphQuad Quad(const Fonts::AtlasGlyph& glyph, Vec2 origin, Color color) {
        Rect rect = glyph.Placed();
        rect.x += origin.x;
        rect.y += origin.y;
        return {rect, glyph.uv, glyph.texture, color};
    }

    const Prepared& prepared;
    const TextStyle& style;
    float factor;
    TextLayout& layout;
    std::vector<GlyphQuad> shadows, outlines, fills;
};

}  // namespace

void SetDottedCapitalI(bool dotted) {
    dottedCapitalI = dotted;
}

TextLayout LayoutText(std::string_view utf8, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    layout.box = box;
    // Read before any glyph is fetched, so a change of the atlas during the layout leaves it stale
    // rather than seemingly current.
    layout.fontGeneration = Fonts::Generation();
    // Written this way round to catch NaN as well. The size is a divisor further down.
    if (!(style.size > 0)) return layout;
    const Prepared prepared = Prepare(utf8, style);
    layout.missingGlyph = prepared.missing;
    layout.brokenMarkup = prepared.broken;
    // Unwrapped and at full size, whatever the box, because this is what the preferred size
    // reports.
    const Block natural = Break(prepared, style, 1, 0);
    layout.preferredSize = {natural.width, natural.height};
    const float wrapWidth = style.wrap ? box.x : 0;
    float size = style.size;
    Block block = style.wrap && box.x > 0 ? Break(prepared, style, 1, wrapWidth) : natural;
    if (style.shrinkToFit && (!Fits(block, box) || block.cutWord)) {
        size = ShrunkSize(prepared, style, box);
        block = Break(prepared, style, size / style.size, wrapWidth);
    }
    layout.fontSize = size;
    layout.size = {block.width, block.height};
    layout.lineCount = int(block.lines.size());
    layout.overflowed = !Fits(block, box);
    Placer(prepared, style, size / style.size, layout).Place(block, glm::max(box, Vec2(0)));
    return layout;
}

bool IsStale(const TextLayout& layout) {
    return layout.fontGeneration != Fonts::Generation();
}

void DrawText(DrawList& list, const TextLayout& layout, const Affine& transform, float opacity) {
    // A label goes in as one piece per atlas page, so that batching weighs it as a whole.
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    const auto flush = [&](TextureId texture) {
        list.AddTriangles(texture, Blend::Normal, vertices, indices);
        vertices.clear();
        indices.clear();
    };
    // Upright text at its own size lands each glyph on whole window pixels, so that its texels meet them one to one.
    const bool snap = transform.IsAxisAligned() && transform.a == 1 && transform.d == 1;
    const float pixels = Fonts::RasterScale();
    TextureId texture = layout.quads.empty() ? WhiteTexture : layout.quads[0].texture;
    for (const GlyphQuad& quad : layout.quads) {
        // Indices have 16 bits, so a piece is closed before its vertices could pass 0xffff, which
        // allows 16383 quads.
        if (quad.texture != texture || vertices.size() + 4 > 0xffff) {
            flush(texture);
            texture = quad.texture;
        }
        const std::uint32_t rgba = PackColor(quad.color, opacity);
        if (rgba == 0) continue;
        const Rect& r = quad.rect;
        const Rect& uv = quad.uv;
        Vec2 shift{0, 0};
        if (snap) {
            const Vec2 corner = transform.Apply(r.Min());
            // The whole quad moves by one shift and keeps its size. At 2 pixels a unit, a corner
            // at 10.3 becomes 20.6, rounds to 21 and lands on 10.5.
            shift = glm::round(corner * pixels) / pixels - corner;
        }
        const auto base = std::uint16_t(vertices.size());
        // Texture rows run against the y axis here, so the lower corners take the larger v.
        vertices.push_back({transform.Apply({r.x, r.y}) + shift, {uv.x, uv.y + uv.height}, rgba});
        vertices.push_back({transform.Apply({r.x + r.width, r.y}) + shift, {uv.x + uv.width, uv.y + uv.height}, rgba});
        vertices.push_back({transform.Apply({r.x + r.width, r.y + r.height}) + shift, {uv.x + uv.width, uv.y}, rgba});
        vertices.push_back({transform.Apply({r.x, r.y + r.height}) + shift, {uv.x, uv.y}, rgba});
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint16_t(base + corner));
    }
    if (!vertices.empty()) flush(texture);
}

}  // namespace qv
