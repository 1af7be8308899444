#pragma once

#include "engine/core/Affine.h"
#include "engine/scene/Component.h"

namespace qv {

class Camera;
class DrawList;

/// Sprites are authored at this many screen pixels to one world unit.
inline constexpr float SpritePixelsPerUnit = 100;

/// How a renderer meets the sprite masks above it.
enum class MaskInteraction { None, VisibleInsideMask };

/// What a renderer needs to draw itself: where its node stands in the world, and where the world stands on screen.
struct RenderContext {
    /// The node's coordinates into the world's.
    Affine local;
    /// The world's coordinates into screen pixels.
    Affine view;
    float opacity = 1;
    /// Screen pixels per world unit.
    float pixelsPerUnit = 1;
};

/// Something drawn in the world, below a `World`. Renderers draw by `SortingOrder`, lowest first; equal orders keep
/// the order of the tree.
class WorldRenderer : public Component {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    MaskInteraction GetMaskInteraction() const { return mask; }
    void SetMaskInteraction(MaskInteraction value) { mask = value; }

    virtual void Render(DrawList& list, const RenderContext& context) const = 0;

private:
    int sortingOrder = 0;
    MaskInteraction mask = MaskInteraction::None;
};

/// The coordinates of `node` into those of the world it is in, or into the screen's when it is in none (a canvas).
Affine FrameMatrix(const Node& node);
/// The inverse question: the node's parent's frame, for placing a node at a world point.
Affine ParentFrameMatrix(const Node& node);
/// Where `node` stands in its frame.
Vec2 FramePosition(const Node& node);
/// Moves `node` to `point` of its frame.
void SetFramePosition(Node& node, Vec2 point);
/// The node's rotation in its frame, degrees: its own and its parents' turns.
float FrameRotation(const Node& node);

}  // namespace qv
