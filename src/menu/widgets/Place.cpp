/*
 * Converts positions counted from a page's top left, with y downwards, into offsets from the
 * parent's centre, with y upwards, and spreads pieces over the room there is. Place goes through
 * PlaceCentre, whose centre anchors are what SpreadToHeight later looks for when it picks the
 * children to move.
 */
#include "menu/widgets/Place.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "frame/QVScreenScaler.h"

namespace qv::menu {

kit::Piece Place(kit::Piece piece, float x, float y) {
    const Vec2 size = piece.GetNode().Size();
    return PlaceCentre(piece, x + size.x / 2, y + size.y / 2);
}

kit::Piece PlaceCentre(kit::Piece piece, float x, float y) {
    Node& node = piece.GetNode();
    const Vec2 outer = node.Parent()->Size();
    node.SetAnchors({0.5f, 0.5f});
    // In a parent 1000 wide and 800 high, with a column of 1000, the point (100, 50) becomes
    // (-400, 350).
    return piece.At({x - DesignColumn(outer.x) / 2, outer.y / 2 - y});
}

float DesignColumn(float width) {
    return std::min(width, QVScreenScaler::DesignWidth);
}

void SpreadRow(const std::vector<Node*>& row, float margin) {
    if (row.size() < 2 || !row[0] || !row[0]->Parent()) return;
    const Node& first = *row[0];
    const float W = first.Parent()->Size().x;
    const float w = first.Size().x * first.Scale().x;
    const float y = first.Position().y;
    const float n = static_cast<float>(row.size());
    // Three pieces 200 wide in a parent of 1000 with margins of 60 get gaps of 140 and centres at
    // -340, 0 and 340. The first piece's width stands for all; a null entry leaves its place free.
    const float gap = (W - 2 * margin - n * w) / (n - 1);
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i]) row[i]->SetPosition({margin - W / 2 + w / 2 + static_cast<float>(i) * (w + gap), y});
}

void SpreadToHeight(Node& page, float designHeight, float top, float bottom) {
    const float height = page.Size().y;
    const float gained = height - designHeight;
    if (gained == 0 || bottom <= top) return;
    for (const auto& child : page.Children()) {
        Node& node = *child;
        if (node.AnchorMin() != Vec2{0.5f, 0.5f} || node.AnchorMax() != Vec2{0.5f, 0.5f}) continue;
        const float fromTop = height / 2 - node.Position().y;
        const float share = std::clamp((fromTop - top) / (bottom - top), 0.0f, 1.0f);
        // With 200 gained, a child halfway between top and bottom moves down 100. The shift starts
        // from the current position, so a second call would move the children again.
        node.SetY(node.Position().y - gained * share);
    }
}

}  // namespace qv::menu
