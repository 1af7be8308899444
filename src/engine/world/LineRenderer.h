#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tinted.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

/// A line of one width through points, in the world's units or, with `SetWorldSpace(false)`, the node's.
class LineRenderer : public WorldRenderer, public Tinted {
public:
    void SetPositions(std::vector<Vec2> points) { positions = std::move(points); }
    const std::vector<Vec2>& Positions() const { return positions; }
    void SetPosition(std::size_t index, Vec2 point);
    void SetWorldSpace(bool on) { worldSpace = on; }
    /// World units.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    /// Corners of each round end; 0 cuts the ends square.
    void SetCapVertices(int count) { capVertices = count; }
    void SetBlend(Blend value) { blend = value; }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    void Render(DrawList& list, const RenderContext& context) const override;

private:
    std::vector<Vec2> positions;
    bool worldSpace = true;
    float width = 0.1f;
    int capVertices = 0;
    Color color = Color::White;
    Blend blend = Blend::Normal;
};

}  // namespace qv
