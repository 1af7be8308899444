#pragma once

#include "kit/Pieces.h"

namespace qv::menu {

/// Puts `piece`'s upper left corner at (x, y) of its parent's rectangle, counted from the parent's top left as the
/// screens are drawn; the parent must have its size already.
kit::Piece Place(kit::Piece piece, float x, float y);
/// The same for the piece's centre.
kit::Piece PlaceCentre(kit::Piece piece, float x, float y);

}  // namespace qv::menu
