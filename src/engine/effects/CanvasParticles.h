#pragma once

#include "engine/ui/Graphic.h"

namespace qv {

/// Draws the `ParticleSystem` of its node among the canvas: its units are then screen pixels.
class CanvasParticles : public Graphic {
public:
    CanvasParticles() : Graphic(false) {}
    void Draw(DrawList& list, const Affine& world, float opacity) const override;
};

}  // namespace qv
