#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Textures.h"

namespace qv {

/// Reads a PNG (or another format SDL_image knows) as premultiplied RGBA. Nothing, logged, when it cannot.
std::optional<Image> ReadImage(const std::filesystem::path& path);

/// Writes premultiplied pixels as a PNG with straight alpha.
bool WritePng(const Image& image, const std::filesystem::path& path);

}  // namespace qv
