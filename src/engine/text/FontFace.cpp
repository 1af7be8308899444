/*
 * Opens a font file with FreeType for drawing and HarfBuzz for shaping, and holds both handles
 * until destruction. Shaping works in the font's own units and reports ems, so its results serve
 * any size, while rendering sets a pixel size at each call. The glyph numbers that shaping yields
 * are those that rendering takes. The FreeType library must outlive the face.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <cstring>

namespace qv {

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::filesystem::path& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        // No FontFace owns the handle yet, so it has to be closed by hand.
        FT_Done_Face(face);
        return nullptr;
    }
    hb_face_t* hbFace = hb_face_create(blob, 0);
    hb_font_t* shaper = hb_font_create(hbFace);
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so the
    // local references can go.
    hb_face_destroy(hbFace);
    hb_blob_destroy(blob);
    return std::unique_ptr<FontFace>(new FontFace(library, face, shaper));
}

FontFace::FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, hb_font_t* shaper)
    : library(library), face(face), shaper(shaper), unitsPerEm(float(face->units_per_EM)) {
    // Makes one shaping unit one font unit: in a font of 1000 units per em, an advance of 600
    // becomes 0.6 em.
    hb_font_set_scale(shaper, face->units_per_EM, face->units_per_EM);
}

FontFace::~FontFace() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool FontFace::Has(char32_t code) const {
    return FT_Get_Char_Index(face, code) != 0;
}

void FontFace::Shape(std::span<const char32_t> codes, std::size_t firstIndex, std::vector<ShapedGlyph>& out) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(codes.data()), int(codes.size()), 0,
                        int(codes.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Overrides the guessed direction, so right-to-left scripts are laid out left to right too.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    static const hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
        {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u},
        {HB_TAG('d', 'l', 'i', 'g'), 0, 0, ~0u},
    };
    hb_shape(shaper, buffer, features, 3);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // Clusters are indices into `codes`: with a firstIndex of 10, the glyph of the third code
        // gets charIndex 12.
        out.push_back({firstIndex + infos[i].cluster,
                       infos[i].codepoint,
                       positions[i].x_advance / unitsPerEm,
                       {positions[i].x_offset / unitsPerEm, positions[i].y_offset / unitsPerEm}});
    }
    hb_buffer_destroy(buffer);
}

GlyphBitmap FontFace::Render(unsigned glyph, int pixelSize, float strokeRadius, bool embolden) const {
    GlyphBitmap bitmap;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) return bitmap;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return bitmap;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return bitmap;
    // Outline units are 1/64 pixel: at 50 pixels the strength is 50 * 64 * 0.04 = 128, or 2
    // pixels. This changes the face's loaded outline, so it comes before the glyph is copied out
    // of it.
    if (embolden) FT_Outline_Embolden(&face->glyph->outline, FT_Pos(pixelSize * 64 * 0.04f));
    FT_Glyph picture = nullptr;
    if (FT_Get_Glyph(face->glyph, &picture) != 0) return bitmap;
    if (strokeRadius > 0) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) == 0) {
            FT_Stroker_Set(stroker, FT_Fixed(strokeRadius * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                           0);
            // The false picks the outer border; the true frees the glyph that the border replaces.
            // Without a stroker the plain glyph is drawn.
            FT_Glyph_StrokeBorder(&picture, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
    }
    // On success `picture` becomes the bitmap glyph and the outline is freed; on failure it stays
    // as it was. Either way the one release at the end is right.
    if (FT_Glyph_To_Bitmap(&picture, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(picture);
        const FT_Bitmap& source = rendered->bitmap;
        bitmap.width = int(source.width);
        bitmap.height = int(source.rows);
        bitmap.left = rendered->left;
        bitmap.top = rendered->top;
        bitmap.coverage.resize(std::size_t(bitmap.width) * bitmap.height);
        for (int row = 0; row < bitmap.height; ++row) {
            // Copied row by row because the source's pitch may differ from its width, while
            // coverage is packed tightly.
            std::memcpy(bitmap.coverage.data() + std::size_t(row) * bitmap.width, source.buffer + row * source.pitch,
                        std::size_t(bitmap.width));
        }
    }
    FT_Done_Glyph(picture);
    return bitmap;
}

}  // namespace qv
