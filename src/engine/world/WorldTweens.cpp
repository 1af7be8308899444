/*
 * Tweens a node's position in world coordinates by running a progress value from 0 to 1 and
 * placing the node anew at each step.
 */
#include "engine/world/WorldTweens.h"

#include <memory>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/world/WorldRenderer.h"

namespace qv {
namespace {

Tween Move(TweenBuilder tweens, Node& node, Vec2 to, Seconds span) {
    auto from = std::make_shared<std::optional<Vec2>>();
    Node* moved = &node;
    return tweens.Value(0, 1, span, [from, moved, to](float p) {
        // The start is read once, on the first step, and shared by copies of the callback: from 2
        // to 6, progress 0.25 gives 3.
        if (!*from) *from = FramePosition(*moved);
        SetFramePosition(*moved, Lerp(**from, to, p));
    });
}

}  // namespace

Tween MoveInWorld(Node& node, Vec2 to, Seconds span) {
    return Move(Animate(node), node, to, span);
}

Tween MoveInWorld(Node& node, const Object& owner, Vec2 to, Seconds span) {
    return Move(Animate(node, owner), node, to, span);
}

}  // namespace qv
