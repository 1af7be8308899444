/*
 * Sizes and places nodes from the leaves up. UpdateLayout handles a node's children first, then
 * fits the node to its content, then arranges the children inside it, because Arrange shares out
 * the size that the fit has set. LayoutSizeOf is the common measure for fitting and arranging, and
 * it nests: a child layout's PreferredSize measures its own children in turn.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace qv {
namespace {

std::vector<Node*> Placed(const Node& node) {
    std::vector<Node*> placed;
    for (const auto& child : node.Children())
        if (child->IsActiveSelf() && !child->IsDestroying()) placed.push_back(child.get());
    return placed;
}

float Aligned(Align align, float start, float room, float size) {
    switch (align) {
        case Align::Start: return start;
        case Align::Center: return start + (room - size) / 2;
        case Align::End: return start + room - size;
    }
    return start;
}

// Puts `child`'s rectangle at `slot`, given in the parent's coordinates from its lower left corner.
void Place(Node& child, Rect slot) {
    child.SetAnchors({0, 0});
    child.SetSizeDelta(slot.Size());
    // A position is where the pivot sits: a slot at (10, 20) sized 100 by 40 with a central pivot
    // gives (60, 40).
    child.SetPosition(slot.Min() + child.Pivot() * slot.Size());
}

}  // namespace

Vec2 LayoutSizeOf(const Node& node) {
    const Sized* sized = node.Get<Sized>();
    // Sized is no Component itself, so the enabled flag needs a cast across; a class that
    // implements Sized must also be a Component.
    if (!sized || !dynamic_cast<const Component*>(sized)->IsEnabled()) return node.Size();
    // A node that fits itself only along one axis keeps its own size along the other.
    const Vec2 preferred = sized->PreferredSize();
    if (auto* fit = node.Get<FitToContent>())
        return {fit->horizontal ? preferred.x : node.Size().x, fit->vertical ? preferred.y : node.Size().y};
    return preferred;
}

void LinearLayout::Arrange() {
    Node& node = GetNode();
    const Vec2 size = node.Size();
    const bool row = axis == Axis::Row;
    const float across = row ? size.y - padding.top - padding.bottom : size.x - padding.left - padding.right;
    const Vec2 used = PreferredSize();
    // Negative when the children overflow; then End pushes them out past the start and Center past
    // both sides.
    const float room = row ? size.x - used.x : size.y - used.y;
    const float lead = alignAlong == Align::Start ? 0 : alignAlong == Align::Center ? room / 2 : room;
    float cursor = row ? padding.left + lead : size.y - padding.top - lead;
    for (Node* child : Placed(node)) {
        Vec2 childSize = LayoutSizeOf(*child);
        if (stretchAcross) (row ? childSize.y : childSize.x) = across;
        if (row) {
            // Top of a row is the far end of y.
            const Align vertical = alignAcross == Align::Start ? Align::End
                                   : alignAcross == Align::End ? Align::Start
                                                               : alignAcross;
            Place(*child, {cursor, Aligned(vertical, padding.bottom, across, childSize.y), childSize.x, childSize.y});
            cursor += childSize.x + spacing;
        } else {
            // Down first, since Place takes the lower left corner. At height 200, padding 10 and
            // spacing 5, children 50 and 30 high land at 140 and 105.
            cursor -= childSize.y;
            Place(*child, {Aligned(alignAcross, padding.left, across, childSize.x), cursor, childSize.x, childSize.y});
            cursor -= spacing;
        }
    }
}

Vec2 LinearLayout::PreferredSize() const {
    const std::vector<Node*> placed = Placed(GetNode());
    float along = 0, across = 0;
    for (Node* child : placed) {
        const Vec2 size = LayoutSizeOf(*child);
        along += axis == Axis::Row ? size.x : size.y;
        across = std::max(across, axis == Axis::Row ? size.y : size.x);
    }
    // The check keeps the unsigned count from wrapping below zero. In a row, three children 40
    // wide with spacing 5 and padding 10 make 120 + 10 + 20 = 150.
    if (!placed.empty()) along += spacing * static_cast<float>(placed.size() - 1);
    if (axis == Axis::Row) return {padding.left + along + padding.right, padding.top + across + padding.bottom};
    return {padding.left + across + padding.right, padding.top + along + padding.bottom};
}

void FitToContent::Fit() {
    Node& node = GetNode();
    // Without an enabled Sized component this is the node's own size, and nothing changes.
    const Vec2 preferred = LayoutSizeOf(node);
    node.SetSize({horizontal ? preferred.x : node.Size().x, vertical ? preferred.y : node.Size().y});
}

void UpdateLayout(Node& root) {
    if (!root.IsActiveSelf() || root.IsDestroying()) return;
    for (const auto& child : root.Children()) UpdateLayout(*child);
    if (auto* fit = root.Get<FitToContent>(); fit && fit->IsEnabled()) fit->Fit();
    if (auto* layout = root.Get<LinearLayout>(); layout && layout->IsEnabled()) layout->Arrange();
}

}  // namespace qv
