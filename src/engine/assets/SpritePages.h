#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Textures.h"

namespace qv {

/// A sprite group packed into pages: where each picture lies (in pixels, y down) on which page. A page that holds
/// more than one picture keeps a white block at its top left, for plain fills drawn beside them.
struct SpritePages {
    struct Page {
        Image image;
        bool shared = true;
    };
    struct Place {
        std::string name;
        std::size_t page = 0;
        PixelRect rect;
    };
    std::vector<Page> pages;
    std::vector<Place> places;
};

/// The side of a shared page's white block, at its top left.
inline constexpr int WhiteBlockSize = 8;

/// Packs pictures, each by its sprite's name, into as few pages as fit. The first page is the smallest, in steps of
/// 256 pixels and at most twice as tall as wide, that holds the whole group; what does not fit goes on more pages of
/// its width, and a picture too big for any page gets one of its own.
SpritePages PackPictures(std::vector<std::pair<std::string, Image>> pictures);

/// The window pixels per screen pixel that pages are packed for when the game is built: a window 1080 or 540 wide.
inline constexpr float BakedScales[] = {1.0f, 0.5f};
/// Where the pages baked for `scale` lie beside the sprites, or none when none are baked for it.
std::optional<std::filesystem::path> BakedPagesFolder(const std::filesystem::path& sprites, float scale);
/// Writes a group's pages, compressed, and where its pictures lie on them. False, logged, on failure.
bool WriteBakedPages(const SpritePages& pages, const std::filesystem::path& folder, const std::string& group);
/// The pages baked for a group; none, quietly, when there are none, and logged when they cannot be read.
std::optional<SpritePages> ReadBakedPages(const std::filesystem::path& folder, const std::string& group);

}  // namespace qv
