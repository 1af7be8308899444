#include "engine/world/CanvasRenderer.h"

#include "engine/scene/Node.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

void CanvasRenderer::Draw(DrawList& list, const Affine& world, float opacity) const {
    // In a canvas a renderer's frame is the screen itself: its node's place is the local part, the view is none.
    if (const WorldRenderer* renderer = GetNode().Get<WorldRenderer>())
        renderer->Render(list, {.local = world, .view = Affine::Identity(), .opacity = opacity, .pixelsPerUnit = 1});
}

}  // namespace qv
