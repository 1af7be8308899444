#pragma once

#include <optional>
#include <vector>

#include "engine/render/Textures.h"

namespace qv {

/// Places rectangles in an atlas row by row; a row takes pieces up to its height and a little lower.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : width(width), height(height) {}

    /// Where a `w` by `h` piece goes, or nothing when the atlas is full.
    std::optional<PixelRect> Insert(int w, int h);

private:
    struct Shelf {
        int y, height, used;
    };
    int width, height;
    int top = 0;
    std::vector<Shelf> shelves;
};

}  // namespace qv
