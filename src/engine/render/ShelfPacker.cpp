/*
 * Packs pieces left to right on shelves stacked by growing y; a shelf keeps the height of the
 * piece that opened it.
 */
#include "engine/render/ShelfPacker.h"

namespace qv {

std::optional<PixelRect> ShelfPacker::Insert(int w, int h) {
    if (w <= 0 || h <= 0 || w > width || h > height) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        // A much taller row would waste what lies above the piece.
        const bool fits = shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.used + w <= width;
        // A piece 9 high accepts shelves 9 to 14 high and takes the lowest.
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
        if (top + h > height) return std::nullopt;
        shelves.push_back({top, h, 0});
        top += h;
        best = &shelves.back();
    }
    const PixelRect placed{best->used, best->y, w, h};
    best->used += w;
    return placed;
}

}  // namespace qv
