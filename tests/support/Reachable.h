#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace qv {

class Engine;
class Node;

/// A control a finger could press now, and the point where it would.
struct ReachableControl {
    Node* node;
    Vec2 point;
};

/// Every shown control (a button, a field, a clickable surface) whose own centre on screen, clipped to the screen,
/// is not covered by anything else, topmost scene first.
std::vector<ReachableControl> ReachableControls(Engine& engine);

}  // namespace qv
