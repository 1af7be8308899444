/*
 * Packs a group's pictures into shared pages, and stores such pages on disk or reads them back.
 * PackPictures chooses the size of the first page by trial packing, then copies each picture with
 * a border of repeated edge pixels onto the first page with room. WriteBakedPages saves one
 * compressed file per page and a JSON index, and ReadBakedPages rebuilds the same structure from
 * them or gives nothing, so that a caller can pack anew.
 */
#include "engine/assets/SpritePages.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/ShelfPacker.h"

namespace qv {
namespace {

constexpr int MaxPageSize = 2048;
/// Edge pixels are repeated this far around each picture, so that filtering never reads a neighbour.
constexpr int Extrude = 2;
constexpr int WhiteSize = WhiteBlockSize;
// WhiteBlock makes its image this much smaller than the block, so the border must leave some
// pixels over: 8 - 2 * 2 = 4 on a side.
static_assert(WhiteSize > 2 * Extrude);

// Here x and y are where the picture itself goes, not its border. The copy writes Extrude pixels
// beyond it on every side, so the caller must have reserved that room on the page.
void Blit(Image& page, const Image& image, int x, int y) {
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    for (int row = -Extrude; row < image.height + Extrude; ++row) {
        // Rows outside the picture repeat its first or last row. For a height of 10, rows -2 and
        // -1 copy row 0, and rows 10 and 11 copy row 9.
        const std::uint8_t* source = image.Row(std::clamp(row, 0, image.height - 1));
        std::uint8_t* target = page.Row(y + row) + std::ptrdiff_t(x) * 4;
        std::memcpy(target, source, rowBytes);
        // This runs for the border rows too, which also fills the four corners.
        for (int k = 1; k <= Extrude; ++k) {
            std::memcpy(target - k * 4, source, 4);
            std::memcpy(target + rowBytes + (k - 1) * 4, source + rowBytes - 4, 4);
        }
    }
}

Image WhiteBlock() {
    Image image(WhiteSize - 2 * Extrude, WhiteSize - 2 * Extrude);
    std::fill(image.pixels.begin(), image.pixels.end(), 0xff);
    return image;
}

using Pictures = std::vector<std::pair<std::string, Image>>;

/// Whether the pictures, in their packing order, all go on one `width` by `height` page beside its white block.
bool FitOnePage(const Pictures& pictures, int width, int height) {
    // The trial inserts the same sizes in the same order as PackPictures does, white block first,
    // so its answer holds for the real packing.
    ShelfPacker packer(width, height);
    if (!packer.Insert(WhiteSize, WhiteSize)) return false;
    return std::ranges::all_of(pictures, [&](const auto& picture) {
        return packer.Insert(picture.second.width + 2 * Extrude, picture.second.height + 2 * Extrude).has_value();
    });
}

// The area is only a lower bound that rules out hopeless sizes early; whether the pictures really
// fit is for FitOnePage to tell.
std::pair<int, int> FirstPageFor(const Pictures& pictures, std::size_t area) {
    constexpr int Step = 256;
    std::vector<std::pair<int, int>> sizes;
    for (int width = Step; width <= MaxPageSize; width += Step)
        for (int height = width; height <= 2 * width; height += Step)
            if (std::size_t(width) * height >= area) sizes.emplace_back(width, height);
    // The smallest first, and of two as large the squarer.
    std::ranges::sort(sizes, {}, [](const auto& size) {
        // Sizes of 1536x3072 and 2048x2304 have the same area, and the second wins with a
        // difference of 256 against 1536.
        return std::pair(std::size_t(size.first) * size.second, size.second - size.first);
    });
    for (const auto& [width, height] : sizes)
        if (FitOnePage(pictures, width, height)) return {width, height};
    // No size holds the whole group, so the first page is the largest square and the rest spills
    // over.
    return {MaxPageSize, MaxPageSize};
}

std::string PageFile(const std::string& group, std::size_t page) {
    return fmt::format("{}-{}.zst", group, page);
}

}  // namespace

SpritePages PackPictures(Pictures pictures) {
    // Borders count too: a 10x10 picture takes 14x14, or 196 pixels.
    std::size_t area = 0;
    for (const auto& [name, image] : pictures)
        area += std::size_t(image.width + 2 * Extrude) * (image.height + 2 * Extrude);
    // Tall pieces first fill the rows best.
    std::sort(pictures.begin(), pictures.end(),
              [](const auto& p, const auto& q) { return p.second.height > q.second.height; });
    const auto [side, firstHeight] = FirstPageFor(pictures, area);
    SpritePages packed;
    // The packer at an index belongs to the page that `shared` names at that index. The two lists
    // are needed because pages with a single picture sit in the same page list but have no packer.
    std::vector<ShelfPacker> packers;
    std::vector<std::size_t> shared;
    for (auto& [name, image] : pictures) {
        const int w = image.width + 2 * Extrude, h = image.height + 2 * Extrude;
        std::optional<PixelRect> spot;
        std::size_t page = 0;
        // The counter moves on once more after a successful insert, so it ends one past the page
        // that was used. A spot on the first shared page leaves it at 1, which is why the index
        // below is taken at page - 1.
        for (; page < shared.size() && !spot; ++page) spot = packers[page].Insert(w, h);
        if (!spot) {
            if (w > MaxPageSize || h > MaxPageSize) {
                // Too big to share: it gets a page of its own.
                packed.places.push_back({name, packed.pages.size(), {0, 0, image.width, image.height}});
                // The place above reads the page count and the picture's size, so it has to be
                // recorded before this push, which adds the page and moves the pixels away. No
                // border is needed without neighbours.
                packed.pages.push_back({std::move(image), false});
                continue;
            }
            // Only the first page is sized for the whole group; what spills over goes on square pages.
            const int width = std::max(side, w + WhiteSize);
            // The width above leaves room for the white block beside the picture, so a page can
            // pass MaxPageSize a little: w = 2048 gives 2056.
            const int height = std::max(shared.empty() ? firstHeight : side, h);
            packed.pages.push_back({Image(width, height), true});
            shared.push_back(packed.pages.size() - 1);
            packers.emplace_back(width, height);
            // The white block goes in first, since it has to lie at the top left, where the sprite
            // store looks for it.
            const PixelRect white = *packers.back().Insert(WhiteSize, WhiteSize);
            Blit(packed.pages.back().image, WhiteBlock(), white.x + Extrude, white.y + Extrude);
            spot = packers.back().Insert(w, h);
            // Keeps to the rule of the search loop, one past the page used.
            page = shared.size();
        }
        const std::size_t index = shared[page - 1];
        Blit(packed.pages[index].image, image, spot->x + Extrude, spot->y + Extrude);
        // The place leaves the border out, so a sprite shows only its own pixels.
        packed.places.push_back({name, index, {spot->x + Extrude, spot->y + Extrude, image.width, image.height}});
        // Its pixels are on the page now: the group is not held twice while the rest is packed.
        image = Image();
    }
    return packed;
}

std::optional<std::filesystem::path> BakedPagesFolder(const std::filesystem::path& sprites, float scale) {
    for (const float baked : BakedScales)
        if (std::abs(scale - baked) < 1e-4f) return sprites / "pages" / fmt::format("x{:.2f}", baked);
    return std::nullopt;
}

// The pages are written first and the index last, so a page that fails ends the work before a new
// index can name it.
bool WriteBakedPages(const SpritePages& pages, const std::filesystem::path& folder, const std::string& group) {
    Json index{{"pages", Json::array()}, {"places", Json::array()}};
    for (std::size_t i = 0; i < pages.pages.size(); ++i) {
        const Image& image = pages.pages[i].image;
        // The bound is the worst case for this many bytes, so the compressor cannot run out of
        // room.
        std::vector<char> packed(ZSTD_compressBound(image.pixels.size()));
        const std::size_t size =
            ZSTD_compress(packed.data(), packed.size(), image.pixels.data(), image.pixels.size(), 9);
        const auto path = folder / PageFile(group, i);
        std::ofstream file(path, std::ios::binary);
        // The error test must come first: on failure `size` holds an error code, not a length to
        // write.
        if (ZSTD_isError(size) || !file.write(packed.data(), std::streamsize(size))) {
            Log::Error("Cannot write the sprite page {}", path.string());
            return false;
        }
        index["pages"].push_back({{"width", image.width}, {"height", image.height}, {"shared", pages.pages[i].shared}});
    }
    // Each place is a plain array of name, page, x, y, width and height. ReadBakedPages takes them
    // by position, so the order must change in both.
    for (const auto& place : pages.places)
        index["places"].push_back(
            {place.name, place.page, place.rect.x, place.rect.y, place.rect.width, place.rect.height});
    std::ofstream file(folder / (group + ".json"));
    if (!(file << index.dump() << '\n')) {
        Log::Error("Cannot write the sprite pages of {}", group);
        return false;
    }
    return true;
}

std::optional<SpritePages> ReadBakedPages(const std::filesystem::path& folder, const std::string& group) {
    std::ifstream file(folder / (group + ".json"));
    if (!file) return std::nullopt;
    SpritePages pages;
    try {
        const Json index = Json::parse(file);
        for (const Json& page : index.at("pages")) {
            Image image(page.at("width").get<int>(), page.at("height").get<int>());
            // Pages are numbered in index order, so the count read so far is the number of the
            // next file.
            const auto path = folder / PageFile(group, pages.pages.size());
            std::ifstream in(path, std::ios::binary);
            const std::vector<char> packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::size_t size =
                ZSTD_decompress(image.pixels.data(), image.pixels.size(), packed.data(), packed.size());
            // The index tells how many bytes a page must have. A missing or cut-off file fails
            // here instead of leaving part of a page unfilled.
            if (ZSTD_isError(size) || size != image.pixels.size())
                throw std::runtime_error(fmt::format("{} is broken", path.string()));
            pages.pages.push_back({std::move(image), page.at("shared").get<bool>()});
        }
        for (const Json& place : index.at("places")) {
            const auto page = place.at(1).get<std::size_t>();
            // Checked here because the sprite store uses the page number as an index without
            // testing it.
            if (page >= pages.pages.size()) throw std::runtime_error("a picture lies on no page");
            pages.places.push_back(
                {place.at(0).get<std::string>(),
                 page,
                 {place.at(2).get<int>(), place.at(3).get<int>(), place.at(4).get<int>(), place.at(5).get<int>()}});
        }
    } catch (const std::exception& failure) {
        Log::Warning("The baked pages of sprite group {} cannot be read, so it is packed anew: {}", group,
                     failure.what());
        return std::nullopt;
    }
    return pages;
}

}  // namespace qv
