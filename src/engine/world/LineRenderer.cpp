#include "engine/world/LineRenderer.h"

#include "engine/render/Lines.h"

namespace qv {

void LineRenderer::SetPosition(std::size_t index, Vec2 point) {
    if (index >= positions.size()) positions.resize(index + 1, point);
    positions[index] = point;
}

void LineRenderer::Render(DrawList& list, const RenderContext& context) const {
    if (positions.size() < 2) return;
    const Affine toScreen = worldSpace ? context.view : context.view * context.local;
    std::vector<Vec2> screen;
    screen.reserve(positions.size());
    for (const Vec2 p : positions) screen.push_back(toScreen.Apply(p));
    const float scale = std::sqrt(std::abs(toScreen.Determinant()));
    DrawLine(list, screen, width * scale, color, context.opacity, capVertices, blend);
}

}  // namespace qv
