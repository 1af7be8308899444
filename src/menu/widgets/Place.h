#pragma once

#include <vector>

#include "kit/Pieces.h"

namespace qv::menu {

/// Puts `piece`'s upper left corner at (x, y) of its parent's rectangle, counted from the parent's top left as the
/// screens are drawn; the parent must have its size already. In a parent wider than the screens are drawn for (a
/// page on a tablet), x counts from the left of a column of the drawn width in the middle, so that the page keeps
/// its look with room at both sides.
kit::Piece Place(kit::Piece piece, float x, float y);
/// The same for the piece's centre.
kit::Piece PlaceCentre(kit::Piece piece, float x, float y);
/// The width that x is counted across in a parent `width` wide.
float DesignColumn(float width);

/// Spreads `row` across its parent between margins of `margin` on both sides with equal gaps, at the first one's
/// height; the width drawn counts, so scaled-down pieces fit. A row of fewer than two is left alone.
void SpreadRow(const std::vector<Node*>& row, float margin = 60);

/// Fits a page drawn `designHeight` high to its own height: each child placed by its centre moves down by the height
/// gained (or up by the height lost) in proportion to how far it stands between `top` and `bottom` of the design,
/// so that the gaps between the blocks grow alike and the lowest stays near what lies below `bottom`.
void SpreadToHeight(Node& page, float designHeight, float top, float bottom);

}  // namespace qv::menu
