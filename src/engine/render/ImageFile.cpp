#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace qv {

std::optional<Image> ReadImage(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) {
        Log::Warning("Cannot read the image {}: {}", path.string(), IMG_GetError());
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint8_t* target = image.Row(y);
        for (int x = 0; x < image.width * 4; x += 4) {
            const unsigned alpha = source[x + 3];
            for (int channel = 0; channel < 3; ++channel)
                target[x + channel] = (source[x + channel] * alpha + 127) / 255;
            target[x + 3] = std::uint8_t(alpha);
        }
    }
    SDL_FreeSurface(surface);
    return image;
}

namespace {

/// One pass of the box filter: squeezes the rows (or, transposed, the columns) of `source` to `length` pixels.
Image ShrinkRows(const Image& source, int length, bool transpose) {
    const int sourceLength = transpose ? source.height : source.width;
    const int lines = transpose ? source.width : source.height;
    Image target = transpose ? Image(lines, length) : Image(length, lines);
    const double step = double(sourceLength) / length;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            const double from = i * step, to = from + step;
            double sum[4] = {0, 0, 0, 0};
            for (int s = int(from); s < std::min(sourceLength, int(std::ceil(to))); ++s) {
                const double weight = std::min(to, s + 1.0) - std::max(from, double(s));
                const std::uint8_t* p = transpose ? source.Row(s) + line * 4 : source.Row(line) + s * 4;
                for (int c = 0; c < 4; ++c) sum[c] += p[c] * weight;
            }
            std::uint8_t* q = transpose ? target.Row(i) + line * 4 : target.Row(line) + i * 4;
            for (int c = 0; c < 4; ++c) q[c] = std::uint8_t(std::min(255.0, std::round(sum[c] / step)));
        }
    }
    return target;
}

}  // namespace

Image Shrunk(const Image& image, int width, int height) {
    width = std::clamp(width, 1, image.width);
    height = std::clamp(height, 1, image.height);
    const Image narrow = width < image.width ? ShrinkRows(image, width, false) : image;
    return height < image.height ? ShrinkRows(narrow, height, true) : narrow;
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* source = image.Row(y);
        auto* target = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image.width * 4; x += 4) {
            const unsigned alpha = source[x + 3];
            for (int channel = 0; channel < 3; ++channel) {
                target[x + channel] =
                    alpha ? std::uint8_t(std::min(255u, (source[x + channel] * 255 + alpha / 2) / alpha)) : 0;
            }
            target[x + 3] = std::uint8_t(alpha);
        }
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) Log::Error("Cannot write the image {}: {}", path.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace qv
