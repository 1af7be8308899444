#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace qv {

/// Premultiplied RGBA pixels, red first, rows from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height * 4) {}
    std::uint8_t* Row(int y) { return pixels.data() + std::size_t(y) * width * 4; }
    const std::uint8_t* Row(int y) const { return pixels.data() + std::size_t(y) * width * 4; }
};

/// An integer rectangle of pixels, y down from the top of an image.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// New pixels for a part of a texture that lives only in the window.
struct TexturePatch {
    PixelRect area;
    std::vector<std::uint8_t> pixels;
};

/// The textures that a frame can draw. They live in memory and the window uploads what changed when it presents,
/// so atlases can be built and tested without a window. Main thread only.
namespace Textures {

TextureId Create(Image image);
/// Copies `pixels` (premultiplied RGBA, `area.width` wide) into a part of a texture.
void Update(TextureId id, PixelRect area, std::span<const std::uint8_t> pixels);
void Release(TextureId id);

/// Marks a fully white opaque spot of a texture (4 x 4 pixels or more around `uv`), so that plain fills drawn next to
/// its pictures join their draw call.
void SetWhiteSpot(TextureId id, Vec2 uv);
std::optional<Vec2> WhiteSpot(TextureId id);

/// Null for an unknown or released texture, and for one whose pixels now live only in the window.
const Image* Find(TextureId id);

/// Whether a texture's pixels stay in memory once the window has them. They do unless told otherwise; a game with
/// one window for its whole life lets them go, which halves what its pictures and text pages cost, while tests and
/// tools that read pixels back keep them. A texture changed once its pixels have gone keeps only the changes, as
/// patches, until the window takes them.
void SetKeepPixels(bool keep);
/// Called by the window once it holds all of a texture's pixels.
void Uploaded(TextureId id);
/// Whether part of a texture changed since the window last took it.
bool Changed(TextureId id);
/// The changes to a texture whose pixels live only in the window, oldest first, for the window to apply.
std::vector<TexturePatch> TakePatches(TextureId id);
/// The part that changed since the last call (all of it for a new texture), for the window to upload.
std::optional<PixelRect> TakeChanged(TextureId id);
/// The textures released since the last call, for the window to free.
std::vector<TextureId> TakeReleased();
/// How many textures are alive, the white one included.
int Count();

}  // namespace Textures
}  // namespace qv
