#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace qv {

/// Where two frames differ on a screen of `screen` pixels (y up): a few rectangles that cover every triangle that
/// moved, changed its picture or colour, came or went, and every one drawn from a texture whose pixels `repainted`
/// says have changed. Empty when the frames look alike. Redrawing only these areas of the earlier frame gives the
/// later one.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& now, Vec2 screen,
                               const std::function<bool(TextureId)>& repainted);

}  // namespace qv
