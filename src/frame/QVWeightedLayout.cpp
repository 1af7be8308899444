/*
 * Turns weights into sizes and centre positions along one axis, walking a cursor through the items
 * in weight units.
 */
#include "frame/QVWeightedLayout.h"

#include "engine/scene/Node.h"

namespace qv {

void QVWeightedLayout::Start() {
    if (!Items.empty()) UpdateUI();
}

void QVWeightedLayout::UpdateUI() {
    const float length = GetNode().Size()[axis];
    float total = LeftMargin + RightMargin + ItemPadding * (static_cast<float>(Items.size()) - 1);
    for (const auto& item : Items)
        if (item) total += item->Weight;
    if (total <= 0) return;
    float cursor = LeftMargin;
    for (const auto& item : Items) {
        if (!item) continue;
        Node& node = item->GetNode();
        Vec2 size = node.Size();
        size[axis] = length * item->Weight / total;
        node.SetSize(size);
        Vec2 position = node.Position();
        // Positions count from the node's middle: for length 400 and weights 1 and 3 without gaps,
        // sizes are 100 and 300, centres -150 and 50.
        position[axis] = length * (cursor + item->Weight / 2) / total - length / 2;
        node.SetPosition(position);
        cursor += item->Weight + ItemPadding;
    }
}

}  // namespace qv
