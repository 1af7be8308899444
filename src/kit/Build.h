#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace qv {
class Node;
class Picture;
}  // namespace qv

// The small steps that the kit's pieces share.
namespace qv::kit::build {

/// A new child of `parent` of `size`, centred.
Node& Child(Node& parent, std::string name, Vec2 size);
/// The baked sprite as the node's picture, sliced when the sprite has a border.
Picture& Art(Node& node, std::string_view sprite);
/// The parent's width less the padding on either side, or a fallback when the parent has no size yet.
float InnerWidth(const Node& parent);

}  // namespace qv::kit::build
