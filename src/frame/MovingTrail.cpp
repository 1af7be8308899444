/*
 * Chains half-second tweens without end, each finished one picking the next target; the first
 * target is the origin, so the node rests there for the first half second.
 */
#include "frame/MovingTrail.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"

namespace qv {

void MovingTrail::Start() {
    GetNode().SetPosition({0, 0});
    Move();
}

void MovingTrail::Move() {
    Animate(*this).Move(randomPos, 0.5s).Then([this] {
        randomPos = {Random::Range(-10.0f, 10.0f), Random::Range(-10.0f, 10.0f)};
        Move();
    });
}

}  // namespace qv
