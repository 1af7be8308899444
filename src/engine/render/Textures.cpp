/*
 * Holds the textures' pixels in one registry, along with what the window has yet to take. Create
 * marks the whole image as changed, and Update copies pixels in and widens that mark until
 * TakeChanged clears it. Uploaded may then drop the pixels, after which Update queues patches for
 * TakePatches instead. TakeChanged has to come before Uploaded, which does nothing while a change
 * is pending.
 */
#include "engine/render/Textures.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace qv::Textures {
namespace {

struct Entry {
    Image image;
    std::optional<PixelRect> changed;
    std::optional<Vec2> whiteSpot;
    std::vector<TexturePatch> patches;
    // Once set, `image` has no pixels but keeps its width and height, which Update still clips
    // against.
    bool inWindowOnly = false;
};

struct Registry {
    std::unordered_map<TextureId, Entry> entries;
    std::vector<TextureId> released;
    TextureId next = 1;
    bool keepPixels = true;

    Registry() {
        Image white(1, 1);
        std::fill(white.pixels.begin(), white.pixels.end(), 0xff);
        entries[WhiteTexture] = {std::move(white), PixelRect{0, 0, 1, 1}, Vec2(0.5f)};
    }
};

Registry& Get() {
    // Built on first use, so the white texture exists before any other call can look for it.
    static Registry registry;
    return registry;
}

PixelRect Union(const PixelRect& p, const PixelRect& q) {
    // The smallest rectangle around both, which may take in unchanged pixels: 2 by 2 areas at x 0
    // and x 8 in the same rows give one 10 by 2.
    const int x0 = std::min(p.x, q.x), y0 = std::min(p.y, q.y);
    const int x1 = std::max(p.x + p.width, q.x + q.width), y1 = std::max(p.y + p.height, q.y + q.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TextureId Create(Image image) {
    Registry& registry = Get();
    const TextureId id = registry.next++;
    const PixelRect all{0, 0, image.width, image.height};
    registry.entries[id] = {std::move(image), all};
    return id;
}

void Update(TextureId id, PixelRect area, std::span<const std::uint8_t> pixels) {
    const auto found = Get().entries.find(id);
    if (found == Get().entries.end()) return;
    Entry& entry = found->second;
    Image& image = entry.image;
    // Clipping narrows the area but not the rows in `pixels`, so the source still steps by the
    // given width while only the clipped width is copied.
    const int givenWidth = area.width;
    area.width = std::min(area.width, image.width - area.x);
    area.height = std::min(area.height, image.height - area.y);
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0) return;
    const std::size_t given = std::size_t(givenWidth) * 4, stride = std::size_t(area.width) * 4;
    // Only whole rows that were supplied are copied: 100 bytes at 10 pixels a row make 2 rows.
    area.height = std::min<int>(area.height, int(pixels.size() / given));
    if (entry.inWindowOnly) {
        TexturePatch patch{area, std::vector<std::uint8_t>(stride * area.height)};
        for (int row = 0; row < area.height; ++row)
            std::memcpy(patch.pixels.data() + row * stride, pixels.data() + row * given, stride);
        // Kept in order, since a later patch may cover an earlier one.
        entry.patches.push_back(std::move(patch));
        return;
    }
    for (int row = 0; row < area.height; ++row)
        std::memcpy(image.Row(area.y + row) + std::size_t(area.x) * 4, pixels.data() + row * given, stride);
    entry.changed = entry.changed ? Union(*entry.changed, area) : area;
}

void Release(TextureId id) {
    if (id == WhiteTexture) return;
    // Only an id that was still alive is queued, so releasing it twice reports it once.
    if (Get().entries.erase(id)) Get().released.push_back(id);
}

void SetWhiteSpot(TextureId id, Vec2 uv) {
    if (const auto found = Get().entries.find(id); found != Get().entries.end()) found->second.whiteSpot = uv;
}

std::optional<Vec2> WhiteSpot(TextureId id) {
    const auto found = Get().entries.find(id);
    return found == Get().entries.end() ? std::nullopt : found->second.whiteSpot;
}

const Image* Find(TextureId id) {
    const auto found = Get().entries.find(id);
    return found == Get().entries.end() || found->second.inWindowOnly ? nullptr : &found->second.image;
}

void SetKeepPixels(bool keep) {
    Get().keepPixels = keep;
}

void Uploaded(TextureId id) {
    const auto found = Get().entries.find(id);
    if (Get().keepPixels || found == Get().entries.end() || id == WhiteTexture) return;
    Entry& entry = found->second;
    // Pixels changed since the last take exist only here, so they must not be dropped yet.
    if (entry.changed) return;
    entry.inWindowOnly = true;
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<std::uint8_t>().swap(entry.image.pixels);
}

bool Changed(TextureId id) {
    const auto found = Get().entries.find(id);
    return found != Get().entries.end() && (found->second.changed || !found->second.patches.empty());
}

std::vector<TexturePatch> TakePatches(TextureId id) {
    const auto found = Get().entries.find(id);
    if (found == Get().entries.end()) return {};
    // Hands the patches over and leaves an empty list, so each is applied once.
    return std::exchange(found->second.patches, {});
}

std::optional<PixelRect> TakeChanged(TextureId id) {
    const auto found = Get().entries.find(id);
    if (found == Get().entries.end()) return std::nullopt;
    return std::exchange(found->second.changed, std::nullopt);
}

std::vector<TextureId> TakeReleased() {
    return std::exchange(Get().released, {});
}

int Count() {
    return static_cast<int>(Get().entries.size());
}

}  // namespace qv::Textures
