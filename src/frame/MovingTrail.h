#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// A decoration that wanders: it moves to a random point within 10 units of the origin every half second.
class MovingTrail : public Component {
public:
    void Start() override;

private:
    void Move();
    Vec2 randomPos{0, 0};
};

}  // namespace qv
