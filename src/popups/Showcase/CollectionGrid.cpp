/*
 * Lays out three-column grids in which y runs downwards as negative numbers from the content's top
 * edge, as Place yields them. GridHeight and ScrollGridTo negate those positions again, so both
 * rely on cards pinned by their upper left corner, as PlaceInGrid does.
 */
#include "popups/Showcase/CollectionGrid.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"

namespace qv {

Vec2 GridMetrics::Place(const GridSpot& s, bool title) const {
    // The integer divisions turn counts into whole rows: with the default metrics, indx 7 alone
    // gives y = -2 * 460 = -920 and x = -480 + 340 = -140.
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

Tween ScrollGridTo(Node& content, const Node& card, const Object& owner, std::function<void()> onComplete) {
    const float page = content.Parent() ? content.Parent()->Size().y : 0;
    const float target =
        std::min(content.Size().y - page, std::max(0.0f, -card.Position().y - page / 2 + card.Size().y / 2));
    return Animate(content, owner).LocalY(target, 0.4s).Ease(InOutQuint).Then(std::move(onComplete));
}

}  // namespace qv
