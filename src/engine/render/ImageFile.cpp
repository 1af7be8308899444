#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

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
