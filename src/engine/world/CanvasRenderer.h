#pragma once

#include "engine/ui/Graphic.h"

namespace qv {

/// Draws the world renderer of its node (particles, a trail) among the canvas, where its units are screen pixels.
class CanvasRenderer : public Graphic {
public:
    CanvasRenderer() : Graphic(false) {}
    void Draw(DrawList& list, const Affine& world, float opacity) const override;
};

}  // namespace qv
