#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace qv {

class Node;
class Object;

/// The parts of one goal that a goal booster resizes, and the resize itself. Widths are in world units along the
/// goal line.
struct GoalSet {
    struct Targets {
        /// `background` is the whole background's width, shared evenly by its pieces; `mouth` is the gap between the
        /// posts.
        float line = 0, net = 0, walls = 0, background = 0, shield = 0, mouth = 0;
    };

    Node* lines = nullptr;
    Node* net = nullptr;
    std::vector<Node*> walls;
    std::vector<Node*> backgrounds;
    Node* leftCollider = nullptr;
    Node* rightCollider = nullptr;
    Node* backCollider = nullptr;
    /// The posts at the ends of the mouth, where the ball turns off the end walls.
    Node* leftPost = nullptr;
    Node* rightPost = nullptr;
    /// The side colliders move the other way (the lava arena's opponent goal).
    bool reversedColliders = false;

    /// Resizes toward `to` in 0.3 s; `shield` takes part when it is shown.
    void Resize(const Object& owner, const Targets& to, Node* shield);
};

}  // namespace qv
