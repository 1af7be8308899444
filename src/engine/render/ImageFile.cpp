#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Log.h"

namespace qv {

namespace {

// Takes the surface; nothing when it is none.
std::optional<Image> Premultiplied(SDL_Surface* loaded) {
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) return std::nullopt;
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

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

unsigned BigEndian16(std::string_view bytes, std::size_t at) {
    return Byte(bytes, at) << 8 | Byte(bytes, at + 1);
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return std::uint32_t(BigEndian16(bytes, at)) << 16 | BigEndian16(bytes, at + 2);
}

std::optional<ImageHeader> Sized(ImageFormat format, std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > 1u << 30 || height > 1u << 30) return std::nullopt;
    return ImageHeader{format, int(width), int(height)};
}

// The first frame header, which the decoder reads too, walking the segments before it.
std::optional<ImageHeader> PeekJpeg(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) return std::nullopt;
        const unsigned marker = Byte(bytes, at + 1);
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;  // a marker without a segment
            continue;
        }
        // The image data starts, or the image ends, before any frame header.
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;
        const unsigned length = BigEndian16(bytes, at + 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return Sized(ImageFormat::jpeg, BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Each scan of a progressive JPEG goes over the whole picture again, so a file of a thousand tiny scans costs seconds
// to decode. A real picture has a dozen at most.
constexpr int MaxJpegScans = 64;

int JpegScans(std::string_view bytes) {
    int scans = 0;
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && scans <= MaxJpegScans) {
        if (Byte(bytes, at) != 0xFF) return scans;
        const unsigned marker = Byte(bytes, at + 1);
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9) return scans;
        at += 2 + BigEndian16(bytes, at + 2);
        if (marker != 0xDA) continue;
        ++scans;
        // The coded data runs to the next marker; a zero after 0xFF is a stuffed byte, a restart marker is part of it.
        while (at + 1 < bytes.size() &&
               !(Byte(bytes, at) == 0xFF && Byte(bytes, at + 1) != 0 && (Byte(bytes, at + 1) & 0xF8) != 0xD0))
            ++at;
    }
    return scans;
}

// The PNG reader takes a chunk's length on trust and, past the end of the bytes, goes on reading nothing: a few bytes
// that claim a chunk of 2 GB hold it for seconds. So every chunk must end within the bytes, up to the last one.
bool PngChunksFit(std::string_view bytes) {
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += 12 + std::size_t(length);
    }
    return false;
}

}  // namespace

std::optional<Image> ReadImage(const std::filesystem::path& path) {
    std::optional<Image> image = Premultiplied(IMG_Load(path.c_str()));
    if (!image) Log::Warning("Cannot read the image {}: {}", path.string(), IMG_GetError());
    return image;
}

std::optional<ImageHeader> PeekImage(std::string_view bytes) {
    constexpr std::string_view png = "\x89PNG\r\n\x1a\n";
    if (bytes.starts_with(png)) {
        if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
        return Sized(ImageFormat::png, BigEndian32(bytes, 16), BigEndian32(bytes, 20));
    }
    if (bytes.size() >= 3 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8 && Byte(bytes, 2) == 0xFF)
        return PeekJpeg(bytes);
    return std::nullopt;
}

std::optional<Image> DecodeImage(std::string_view bytes, int maxSide) {
    const std::optional<ImageHeader> header = PeekImage(bytes);
    if (!header) {
        Log::Warning("Refused an image of {} bytes: no PNG or JPEG header", bytes.size());
        return std::nullopt;
    }
    if (header->width > maxSide || header->height > maxSide) {
        Log::Warning("Refused an image of {} bytes that claims {} x {} pixels, over {} on a side", bytes.size(),
                     header->width, header->height, maxSide);
        return std::nullopt;
    }
    if (header->format == ImageFormat::png && !PngChunksFit(bytes)) {
        Log::Warning("Refused a PNG of {} bytes that is cut short", bytes.size());
        return std::nullopt;
    }
    if (header->format == ImageFormat::jpeg && JpegScans(bytes) > MaxJpegScans) {
        Log::Warning("Refused a JPEG of {} bytes in more than {} scans", bytes.size(), MaxJpegScans);
        return std::nullopt;
    }
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) return std::nullopt;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The format's own reader: the general one goes by what the bytes look like, and would take a JPEG that holds
    // "<svg" for a drawing.
    SDL_Surface* loaded = nullptr;
    if (memory) loaded = header->format == ImageFormat::png ? IMG_LoadPNG_RW(memory) : IMG_LoadJPG_RW(memory);
    if (memory) SDL_RWclose(memory);
    std::optional<Image> image = Premultiplied(loaded);
    // The decoder must have read the header that was checked; anything else is refused all the same.
    if (image && (image->width != header->width || image->height != header->height)) image.reset();
    if (!image) Log::Warning("Cannot decode an image of {} bytes: {}", bytes.size(), IMG_GetError());
    return image;
}

namespace {

/// Which source pixels, with what weights, make up each of `length` target pixels squeezed from `sourceLength`.
struct Footprint {
    int first;
    std::vector<float> weights;
};

std::vector<Footprint> Footprints(int sourceLength, int length) {
    const double step = double(sourceLength) / length;
    std::vector<Footprint> footprints(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double from = i * step, to = from + step;
        footprints[i].first = int(from);
        for (int s = int(from); s < std::min(sourceLength, int(std::ceil(to))); ++s) {
            footprints[i].weights.push_back(float((std::min(to, s + 1.0) - std::max(from, double(s))) / step));
        }
    }
    return footprints;
}

/// One pass of the box filter: squeezes the rows (or, transposed, the columns) of `source` to `length` pixels.
Image ShrinkRows(const Image& source, int length, bool transpose) {
    const int sourceLength = transpose ? source.height : source.width;
    const int lines = transpose ? source.width : source.height;
    Image target = transpose ? Image(lines, length) : Image(length, lines);
    const std::vector<Footprint> footprints = Footprints(sourceLength, length);
    // Along a row the pixels lie 4 bytes apart; down a column, a row apart.
    const std::ptrdiff_t stride = transpose ? std::ptrdiff_t(source.width) * 4 : 4;
    for (int line = 0; line < lines; ++line) {
        const std::uint8_t* start = transpose ? source.pixels.data() + std::ptrdiff_t(line) * 4 : source.Row(line);
        for (int i = 0; i < length; ++i) {
            const Footprint& footprint = footprints[i];
            float sum[4] = {0, 0, 0, 0};
            const std::uint8_t* p = start + footprint.first * stride;
            for (const float weight : footprint.weights) {
                for (int c = 0; c < 4; ++c) sum[c] += p[c] * weight;
                p += stride;
            }
            std::uint8_t* q = transpose ? target.Row(i) + std::ptrdiff_t(line) * 4 : target.Row(line) + i * 4;
            for (int c = 0; c < 4; ++c) q[c] = std::uint8_t(std::min(255.0f, sum[c] + 0.5f));
        }
    }
    return target;
}

/// The common case of exactly half the size, a few times faster: each pixel the mean of four.
Image Halved(const Image& image) {
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = image.Row(2 * y);
        const std::uint8_t* bottom = image.Row(2 * y + 1);
        std::uint8_t* target = half.Row(y);
        for (int x = 0; x < half.width * 4; x += 4) {
            for (int c = 0; c < 4; ++c) {
                const int sum = top[2 * x + c] + top[2 * x + 4 + c] + bottom[2 * x + c] + bottom[2 * x + 4 + c];
                target[x + c] = std::uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Image Shrunk(const Image& image, int width, int height) {
    width = std::clamp(width, 1, image.width);
    height = std::clamp(height, 1, image.height);
    if (width * 2 == image.width && height * 2 == image.height) return Halved(image);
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
