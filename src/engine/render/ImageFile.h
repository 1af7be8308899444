#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Textures.h"

namespace qv {

/// Reads a PNG (or another format SDL_image knows) as premultiplied RGBA. Nothing, logged, when it cannot.
std::optional<Image> ReadImage(const std::filesystem::path& path);

/// The image averaged down to `width` by `height` (no larger than it is), each new pixel the mean of the area it
/// covers, so that fine lines thin rather than break up.
Image Shrunk(const Image& image, int width, int height);

/// Writes premultiplied pixels as a PNG with straight alpha.
bool WritePng(const Image& image, const std::filesystem::path& path);

}  // namespace qv
