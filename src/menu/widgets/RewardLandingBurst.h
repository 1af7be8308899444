#pragma once

#include "engine/core/Math.h"
#include "frame/QVConstants.h"

namespace qv {

class Node;

/// A short burst of sparks where a flying reward icon lands: gold for coins and trophies, blue for gems. It is made
/// under `layer` at the screen point `at`, in front of what `layer` holds, and goes once its sparks have died. Other
/// reward types have none: null.
Node* RewardLandingBurst(Node& layer, QVConstants::RewardType type, Vec2 at);

}  // namespace qv
