#include "engine/world/WorldRenderer.h"

#include "engine/scene/Node.h"
#include "engine/world/World.h"

namespace qv {

Affine ParentFrameMatrix(const Node& node) {
    Affine matrix;
    for (const Node* at = node.Parent(); at; at = at->Parent()) {
        if (at->Get<World>()) return matrix;
        matrix = at->LocalMatrix() * matrix;
    }
    return matrix;
}

Affine FrameMatrix(const Node& node) {
    return ParentFrameMatrix(node) * node.LocalMatrix();
}

Vec2 FramePosition(const Node& node) {
    return FrameMatrix(node).Apply({0, 0});
}

void SetFramePosition(Node& node, Vec2 point) {
    const Vec2 local = ParentFrameMatrix(node).Inverse().Apply(point);
    // The local matrix may add an anchor offset; move by the difference so that only the position changes.
    const Vec2 now = node.LocalMatrix().Apply({0, 0});
    node.SetPosition(node.Position() + (local - now));
}

// The turns summed, so that a mirrored node (scale x of -1) still reads as unturned.
float FrameRotation(const Node& node) {
    float degrees = 0;
    for (const Node* at = &node; at && !at->Get<World>(); at = at->Parent()) degrees += at->Rotation();
    return degrees;
}

}  // namespace qv
