#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace qv {

class Node;
class Object;

/// Moves `node` to `to` in the units of the world it is in, however deep it lies (a plain move speaks screen
/// pixels). It starts from where the node is when the tween begins to move, and ends with `owner` or the node.
Tween MoveInWorld(Node& node, Vec2 to, Seconds span);
Tween MoveInWorld(Node& node, const Object& owner, Vec2 to, Seconds span);

}  // namespace qv
