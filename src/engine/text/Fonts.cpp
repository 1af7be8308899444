/*
 * Turns a face, glyph number and size into a place in shared atlas textures, drawing each distinct
 * combination once. All state sits in one library built at first use. On a cache miss in Glyph,
 * Rasterize opens the face and renders the picture, Place finds room on a page, and the pixels are
 * uploaded. Cached glyphs name page textures, so glyphs and pages are dropped together and the
 * generation goes up. Changing folders drops the faces too; changing the raster scale keeps them.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Textures.h"
#include "engine/text/FontFace.h"

namespace qv::Fonts {
namespace {

constexpr int LargestPage = 2048;
// Indexed by the value of Face, so the order must follow that enum.
constexpr std::array<const char*, FaceCount> FileNames{
    "LeagueSpartan-Bold.otf", "LeagueSpartan-ExtraBold.otf", "LeagueSpartan-Black.otf", "DejaVuSans-Bold.ttf",
    "DejaVuSans.ttf",
};

struct GlyphKey {
    int face;
    unsigned glyph;
    int pixelSize;
    // The stroke radius in quarter pixels, 0 for none; radii that round to the same quarter share
    // one picture.
    int strokeQuarters;
    bool embolden;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        std::size_t hash = std::size_t(key.face) * 0x9E3779B1u ^ key.glyph;
        hash = hash * 31 + std::size_t(key.pixelSize);
        hash = hash * 31 + std::size_t(key.strokeQuarters);
        return hash * 2 + key.embolden;
    }
};

struct Page {
    TextureId texture;
    int side;
    // Built from `side`, which must stay declared before it, as members are initialised in order
    // of declaration.
    ShelfPacker packer{side, side};
};

struct Library {
    FT_Library freetype = nullptr;
    std::vector<std::filesystem::path> folders{Resources::PathOf("fonts")};
    float rasterScale = 1;
    std::array<std::unique_ptr<FontFace>, FaceCount> faces;
    // Set at the first attempt, even a failed one, so a missing font is not searched for and
    // logged again until the faces are dropped.
    std::array<bool, FaceCount> tried{};
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs;
    std::vector<Page> pages;
    int generation = 0;

    Library() { FT_Init_FreeType(&freetype); }
    ~Library() {
        DropGlyphs();
        // Faces belong to the FreeType library and must be closed before it is.
        for (auto& face : faces) face.reset();
        FT_Done_FreeType(freetype);
    }
    void DropGlyphs() {
        ++generation;
        glyphs.clear();
        for (const Page& page : pages) Textures::Release(page.texture);
        pages.clear();
    }
    void DropFaces() {
        DropGlyphs();
        for (auto& face : faces) face.reset();
        tried.fill(false);
    }
};

Library& Get() {
    static Library library;
    return library;
}

/// Premultiplied white, as strong as the coverage.
std::vector<std::uint8_t> WhitePixels(const GlyphBitmap& bitmap) {
    std::vector<std::uint8_t> pixels(bitmap.coverage.size() * 4);
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
        std::fill_n(pixels.begin() + std::ptrdiff_t(i * 4), 4, bitmap.coverage[i]);
    }
    return pixels;
}

/// A page's side: glyphs drawn on a window of fewer pixels are smaller, so a page as large as a fine screen's would
/// mostly lie empty, in memory twice.
int PageSide() {
    // Doubles from 512 until it reaches 2048 times the scale, at most 2048: a scale of 0.5 gives
    // 1024, 0.6 gives 2048.
    int side = 512;
    while (side < LargestPage && side < LargestPage * Get().rasterScale) side *= 2;
    return side;
}

/// Where a glyph goes: its page, its cell, and that page's side.
struct Spot {
    TextureId texture;
    PixelRect cell;
    int side;
};

std::optional<Spot> Place(int width, int height) {
    Library& library = Get();
    // A pixel of space around each glyph keeps its neighbours out of its filtered edge.
    for (Page& page : library.pages) {
        if (auto cell = page.packer.Insert(width + 2, height + 2)) return Spot{page.texture, *cell, page.side};
    }
    // A glyph too big for a page of this window's kind gets one of the largest kind.
    const int side = std::max(width, height) + 2 > PageSide() ? LargestPage : PageSide();
    if (width + 2 > side || height + 2 > side) return std::nullopt;
    library.pages.push_back({Textures::Create(Image(side, side)), side});
    Page& page = library.pages.back();
    // A white square lets plain fills drawn among the text join its draw call.
    const PixelRect white = *page.packer.Insert(6, 6);
    Textures::Update(page.texture, white, std::vector<std::uint8_t>(6 * 6 * 4, 0xff));
    // The centre of the square, in texture coordinates, so that filtering around it reads only
    // white.
    Textures::SetWhiteSpot(page.texture, Vec2(white.x + 3, white.y + 3) / float(side));
    return Spot{page.texture, *page.packer.Insert(width + 2, height + 2), side};
}

// Whatever fails, the result is a glyph marked empty. Glyph caches that as well, so a space or an
// unreadable glyph is not rendered again.
AtlasGlyph Rasterize(const GlyphKey& key, float pixelScale) {
    AtlasGlyph glyph;
    glyph.pixelScale = pixelScale;
    const FontFace* face = Open(Face(key.face));
    if (!face) return glyph;
    const GlyphBitmap bitmap = face->Render(key.glyph, key.pixelSize, key.strokeQuarters / 4.0f, key.embolden);
    if (bitmap.width == 0 || bitmap.height == 0) return glyph;
    const auto spot = Place(bitmap.width, bitmap.height);
    if (!spot) return glyph;
    const auto [texture, cell, side] = *spot;
    // The cell is two pixels larger each way than the picture, which sits one pixel in from its
    // corner.
    const PixelRect area{cell.x + 1, cell.y + 1, bitmap.width, bitmap.height};
    Textures::Update(texture, area, WhitePixels(bitmap));
    glyph.texture = texture;
    glyph.uv = {float(area.x) / side, float(area.y) / side, float(area.width) / side, float(area.height) / side};
    // The bitmap's top is measured up from the baseline, the box from its lower edge: a top of 30
    // and a height of 40 put that edge at -10.
    glyph.box = {float(bitmap.left), float(bitmap.top - bitmap.height), float(bitmap.width), float(bitmap.height)};
    glyph.empty = false;
    return glyph;
}

}  // namespace

void SetFolders(std::vector<std::filesystem::path> folders) {
    Get().DropFaces();
    Get().folders = std::move(folders);
}

void SetRasterScale(float scale) {
    // Written this way round, the test refuses NaN as well as zero and below. An unchanged scale
    // keeps the atlas.
    if (!(scale > 0) || scale == Get().rasterScale) return;
    Get().DropGlyphs();
    Get().rasterScale = scale;
}

float RasterScale() {
    return Get().rasterScale;
}

void Reset() {
    Get().DropFaces();
}

// The library owns the face: the pointer holds only until SetFolders or Reset.
const FontFace* Open(Face which) {
    Library& library = Get();
    const int index = int(which);
    if (!library.tried[index]) {
        library.tried[index] = true;
        for (const auto& folder : library.folders) {
            const auto path = folder / FileNames[index];
            if (!std::filesystem::exists(path)) continue;
            library.faces[index] = FontFace::Open(library.freetype, path);
            // A file that exists but cannot be opened does not end the search; the next folder is
            // tried.
            if (library.faces[index]) break;
        }
        if (!library.faces[index]) Log::Error("No font {}", FileNames[index]);
    }
    return library.faces[index].get();
}

std::optional<Face> FaceFor(FontWeight weight, char32_t code) {
    // The cast needs FontWeight to number its weights as Face numbers its first three.
    for (const Face face : {Face(int(weight)), Face::FallbackBold, Face::Fallback}) {
        if (const FontFace* opened = Open(face); opened && opened->Has(code)) return face;
    }
    return std::nullopt;
}

const AtlasGlyph& Glyph(Face face, unsigned glyph, float size, float strokeRadius, bool embolden) {
    Library& library = Get();
    const float scale = library.rasterScale;
    const int pixelSize = std::max(1, RoundToInt(size * scale));
    // At least one quarter for any stroke, because 0 would draw the filled glyph: a radius of 0.1
    // at scale 1 is 0.4 quarters, raised to 1.
    const int strokeQuarters = strokeRadius > 0 ? std::max(1, RoundToInt(strokeRadius * scale * 4)) : 0;
    const GlyphKey key{int(face), glyph, pixelSize, strokeQuarters, embolden};
    const auto found = library.glyphs.find(key);
    if (found != library.glyphs.end()) return found->second;
    // An unordered_map does not move its elements when it grows, so the reference stays good until
    // glyphs are dropped.
    return library.glyphs.emplace(key, Rasterize(key, scale)).first->second;
}

int Generation() {
    return Get().generation;
}

int AtlasPageCount() {
    return int(Get().pages.size());
}

}  // namespace qv::Fonts
