/*
 * Works out a node's size, matrices and screen box from its anchors, pivot, offset, rotation and
 * scale at each call, storing no results. Sizes and world matrices recurse up through the parents.
 * The setters solve the same formulas backwards against the parent as it is now.
 */
#include "engine/scene/Node.h"

#include <glm/common.hpp>

namespace qv {
namespace {

// Where the anchors put the pivot, in the parent's coordinates, before the node's own offset.
Vec2 AnchorPoint(const Node* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    if (!parent) return {0, 0};
    const Rect area = parent->LocalRect();
    // In a parent 200 wide with pivot 0.5 the area starts at -100; anchors 0 and 1 with a pivot of
    // 0.25 give -100 + 200 * 0.25 = -50.
    return area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace

Vec2 Node::ParentSize() const {
    return parent ? parent->Size() : Vec2{0, 0};
}

Vec2 Node::Size() const {
    return (anchorMax - anchorMin) * ParentSize() + sizeDelta;
}

Node& Node::SetSize(Vec2 value) {
    sizeDelta = value - (anchorMax - anchorMin) * ParentSize();
    return *this;
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // With min 10, max -30 and pivot 0.5, sizeDelta is -40 and position 10 - 20 = -10.
    position = min + sizeDelta * pivot;
    return *this;
}

Node& Node::Stretch(Insets insets) {
    SetAnchors({0, 0}, {1, 1});
    return SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Node& Node::SetPivotKeepingPlace(Vec2 value) {
    // Must run before the pivot changes, as LocalMatrix and the difference both need the old one.
    // The anchor point below needs the new one, since between spread anchors it moves with the
    // pivot.
    const Vec2 newPivotInParent = LocalMatrix().Apply((value - pivot) * Size());
    pivot = value;
    position = newPivotInParent - AnchorPoint(parent, anchorMin, anchorMax, pivot);
    return *this;
}

Affine Node::LocalMatrix() const {
    return Affine::TranslateRotateScale(AnchorPoint(parent, anchorMin, anchorMax, pivot) + position, rotation, scale);
}

Affine Node::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 Node::WorldPosition() const {
    return WorldMatrix().Apply({0, 0});
}

Node& Node::SetWorldPosition(Vec2 point) {
    const Vec2 inParent = parent ? parent->WorldMatrix().Inverse().Apply(point) : point;
    position = inParent - AnchorPoint(parent, anchorMin, anchorMax, pivot);
    return *this;
}

Vec2 Node::ToLocal(Vec2 screenPoint) const {
    return WorldMatrix().Inverse().Apply(screenPoint);
}

Rect Node::ScreenRect() const {
    const Affine world = WorldMatrix();
    const Rect local = LocalRect();
    Vec2 min = world.Apply(local.Min()), max = min;
    // Under rotation any corner can be the outermost, so all four are mapped.
    for (Vec2 corner : {Vec2{local.x + local.width, local.y}, Vec2{local.x, local.y + local.height}, local.Max()}) {
        const Vec2 p = world.Apply(corner);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return Rect::Between(min, max);
}

}  // namespace qv
