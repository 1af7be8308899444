#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace qv {

class Node;

/// Where the collections' three-column grids put their titles and cards. A cell is placed by the cells before it
/// (`indx`), the section titles above it (plain and with a button), the sections before it, and the rows of
/// purchasable cards above it, which stand taller for their buy button.
struct GridSpot {
    int indx = 0;
    int shCount = 0;
    int shbCount = 0;
    int sCount = 0;
    int buyRows = 0;
};

/// The distances of one collection, in content units: the booster grid has no top padding and no buy rows, the
/// skin grid no titles with buttons.
struct GridMetrics {
    float TopPadding = 0;
    float ColumnPitch = 340;
    float RowPitch = 460;
    float SectionHeaderSpace = 95;
    float SectionButtonSpace = 115;
    float SectionSpace = 50;
    float BuyRowExtra = 30;
    float ItemWidth = 280;
    float ItemHeight = 400;

    /// Left edge of the first column.
    float StartX() const { return -1.5f * ItemWidth - 60; }
    /// The upper left corner of a cell below the content's top centre; titles stand in the first column.
    Vec2 Place(const GridSpot& spot, bool title) const;
};

/// Puts `node` with its upper left corner at `corner` of the content's top centre.
void PlaceInGrid(Node& node, Vec2 corner);
/// The content's height: `formula`, or more when a card would hang below it, so that the last row can be reached.
float GridHeight(const Node& content, float formula, float margin);

/// Scrolls a grid's `content` so that `card` stands in the middle of the visible page, never past either end, in
/// 0.4 s; `onComplete` runs at the end while `owner` exists.
Tween ScrollGridTo(Node& content, const Node& card, const Object& owner, std::function<void()> onComplete);

}  // namespace qv
