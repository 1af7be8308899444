#include "menu/widgets/Place.h"

#include "engine/scene/Node.h"

namespace qv::menu {

kit::Piece Place(kit::Piece piece, float x, float y) {
    const Vec2 size = piece.GetNode().Size();
    return PlaceCentre(piece, x + size.x / 2, y + size.y / 2);
}

kit::Piece PlaceCentre(kit::Piece piece, float x, float y) {
    Node& node = piece.GetNode();
    const Vec2 outer = node.Parent()->Size();
    node.SetAnchors({0.5f, 0.5f});
    return piece.At({x - outer.x / 2, outer.y / 2 - y});
}

}  // namespace qv::menu
