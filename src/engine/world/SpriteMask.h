#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// Limits the renderers on its node and below that ask for it (`MaskInteraction::VisibleInsideMask`) to its
/// rectangle, centred on the node, in the node's units. A turned mask clips to the upright box around it.
class SpriteMask : public Component {
public:
    explicit SpriteMask(Vec2 size = {1, 1}) : size(size) {}
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }
    Rect LocalRect() const { return Rect::Around({0, 0}, size); }

private:
    Vec2 size;
};

}  // namespace qv
