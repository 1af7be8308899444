#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Textures.h"

namespace qv {

/// Reads a PNG (or another format SDL_image knows) as premultiplied RGBA. Nothing, logged, when it cannot.
std::optional<Image> ReadImage(const std::filesystem::path& path);

/// The size a PNG or JPEG says it has, read from its header alone; nothing for any other bytes.
enum class ImageFormat { png, jpeg };
struct ImageHeader {
    ImageFormat format;
    int width, height;
};
std::optional<ImageHeader> PeekImage(std::string_view bytes);

/// Decodes bytes from outside, held in memory, the same way. Only a PNG or a JPEG whose header claims at most
/// `maxSide` pixels on either side is decoded, so that a small file cannot ask for gigabytes, and only a PNG whose
/// chunks all end within the bytes, so that it cannot hold the decoder up. Nothing, logged, for anything else.
std::optional<Image> DecodeImage(std::string_view bytes, int maxSide);

/// The image averaged down to `width` by `height` (no larger than it is), each new pixel the mean of the area it
/// covers, so that fine lines thin rather than break up.
Image Shrunk(const Image& image, int width, int height);

/// Writes premultiplied pixels as a PNG with straight alpha.
bool WritePng(const Image& image, const std::filesystem::path& path);

}  // namespace qv
