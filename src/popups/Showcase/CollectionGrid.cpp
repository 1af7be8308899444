#include "popups/Showcase/CollectionGrid.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace qv {

Vec2 GridMetrics::Place(const GridSpot& s, bool title) const {
    const float y = -(s.buyRows / 3) * BuyRowExtra - (s.indx / 3) * RowPitch - TopPadding -
                    s.shCount * SectionHeaderSpace - s.shbCount * SectionButtonSpace - s.sCount * SectionSpace;
    return {StartX() + (title ? 0 : (s.indx % 3) * ColumnPitch), y};
}

void PlaceInGrid(Node& node, Vec2 corner) {
    node.SetAnchors({0.5f, 1}).SetPivot({0, 1}).SetPosition(corner);
}

float GridHeight(const Node& content, float formula, float margin) {
    float deepest = 0;
    for (const auto& child : content.Children())
        if (child->IsActiveSelf()) deepest = std::max(deepest, -child->Position().y + child->Size().y);
    return std::max(formula, deepest + margin);
}

}  // namespace qv
