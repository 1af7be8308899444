/*
 * Passes the node's matrix as `local` under an identity frame, so world-space particles skip it.
 */
#include "engine/effects/CanvasParticles.h"

#include "engine/effects/ParticleSystem.h"

namespace qv {

void CanvasParticles::Draw(DrawList& list, const Affine& world, float opacity) const {
    if (const ParticleSystem* system = GetNode().Get<ParticleSystem>())
        system->RenderInto(list, Affine::Identity(), world, opacity);
}

}  // namespace qv
