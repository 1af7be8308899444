#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextStyle.h"

namespace qv {
class FontFace;
}

/// The typefaces and their shared glyph atlas. Main thread only.
namespace qv::Fonts {

/// The faces that a label can draw with: the three weights, then the fallbacks for characters they lack.
enum class Face { Bold, ExtraBold, Black, FallbackBold, Fallback };
inline constexpr int FaceCount = 5;

/// Where the font files are looked for, in order; by default only the baked assets' fonts folder. Tests point it
/// elsewhere. Drops every face and glyph.
void SetFolders(std::vector<std::filesystem::path> folders);

/// Physical pixels per screen pixel, so that glyphs are drawn sharp at the window's size. Drops every glyph.
void SetRasterScale(float scale);
float RasterScale();

/// Drops the faces and glyphs, freeing the atlas.
void Reset();

/// Goes up whenever glyphs are dropped: a layout made before then must be made again.
int Generation();

/// The face, opened when first wanted; null (logged once) when its file is missing.
const FontFace* Open(Face face);

/// The first face, for `weight` and then the fallbacks, that has the character; none when no face has it.
std::optional<Face> FaceFor(FontWeight weight, char32_t code);

/// A glyph in the atlas: its part of the texture, and its box in pixels of the atlas from the pen on the baseline
/// (y up).
struct AtlasGlyph {
    TextureId texture = WhiteTexture;
    Rect uv;
    Rect box;
    /// Atlas pixels per screen pixel.
    float pixelScale = 1;
    bool empty = true;

    /// The box in screen pixels. A texel stays a window pixel, so the glyph is as sharp as it was drawn; its size is
    /// the font size rounded to whole window pixels.
    Rect Placed() const {
        return {box.x / pixelScale, box.y / pixelScale, box.width / pixelScale, box.height / pixelScale};
    }
};

/// The glyph drawn for the font size `size` (screen pixels), grown by `strokeRadius` screen pixels when above 0.
const AtlasGlyph& Glyph(Face face, unsigned glyph, float size, float strokeRadius, bool embolden);

/// Atlas textures alive, for tests.
int AtlasPageCount();

}  // namespace qv::Fonts
