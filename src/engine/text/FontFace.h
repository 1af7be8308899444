#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace qv {

/// A glyph as shaping placed it, in ems (multiples of the font size).
struct ShapedGlyph {
    std::size_t charIndex = 0;
    unsigned glyph = 0;
    float advance = 0;
    Vec2 offset{0, 0};
};

/// A pixel picture of a glyph: `left` and `top` from the pen position on the baseline to its upper left corner.
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file, opened for measuring, shaping and drawing glyphs.
class FontFace {
public:
    /// Null when the file cannot be read as a font.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::filesystem::path& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t code) const;
    /// Appends the glyphs of `codes`, whose first is the text's `firstIndex`th character. Kerning comes from the font's
    /// own tables; ligatures are left out so that every character keeps a glyph of its own.
    void Shape(std::span<const char32_t> codes, std::size_t firstIndex, std::vector<ShapedGlyph>& out) const;
    /// Draws a glyph `pixelSize` high; a `strokeRadius` (pixels) above 0 gives its outline grown by that much instead.
    GlyphBitmap Render(unsigned glyph, int pixelSize, float strokeRadius, bool embolden) const;

private:
    FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, hb_font_t* shaper);

    FT_LibraryRec_* library;
    FT_FaceRec_* face;
    hb_font_t* shaper;
    float unitsPerEm;
};

}  // namespace qv
