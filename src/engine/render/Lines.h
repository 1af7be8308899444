#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace qv {

/// A point of a strip with its own width and colour, for trails that thin and fade.
struct StripPoint {
    Vec2 position;
    float width = 1;
    Color color = Color::White;
};

/// A band through the points, mitred at the bends. The sprite runs along the band from its left edge to its right,
/// and across it from its top to its bottom; none draws plain colour.
void DrawStrip(DrawList& list, std::span<const StripPoint> points, const Sprite* sprite = nullptr, float opacity = 1,
               Blend blend = Blend::Normal);

/// A line of one width and colour through the points, with round ends of `capVertices` corners each (0 = square cut).
void DrawLine(DrawList& list, std::span<const Vec2> points, float width, Color color, float opacity = 1,
              int capVertices = 0, Blend blend = Blend::Normal);

}  // namespace qv
