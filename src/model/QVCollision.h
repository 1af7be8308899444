#pragma once

#include "model/CollidableObject.h"

namespace qv {

/// The result of one swept test of the ball. `CollideAt` is the fraction of the motion at contact: -1 none, 0 an
/// overlap at the start; a hit counts for 0 <= `CollideAt` <= 1.
struct QVCollision {
    float CollideAt = -1;
    Vec2 CollisionNormal{0, 0};
    CollidableType ColType = CollidableType::line;
    qv::LineType LineType = qv::LineType::none;
    /// For segments, where the starting centre projects onto it: 0 at `start`, 1 at `end`; -1 when not set.
    float PosOnLine = -1;
    /// For segments, a copy of the tested end points (type `none`).
    qv::Line Line;

    bool IsHit() const { return CollideAt >= 0 && CollideAt <= 1; }
};

}  // namespace qv
