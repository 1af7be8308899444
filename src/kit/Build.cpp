/*
 * Shared helpers that add a sized child, attach a picture and work out the width left for content.
 */
#include "kit/Build.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "kit/Type.h"

namespace qv::kit::build {

Node& Child(Node& parent, std::string name, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.SetSize(size);
    return node;
}

Picture& Art(Node& node, std::string_view sprite) {
    return node.Add<Picture>(sprite);
}

float InnerWidth(const Node& parent) {
    const float width = parent.Size().x - 2 * space::Padding;
    // A parent no wider than its two paddings gets 600 instead of a zero or negative width.
    return width > 0 ? width : 600;
}

}  // namespace qv::kit::build
