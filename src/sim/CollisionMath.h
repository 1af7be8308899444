#pragma once

#include <span>

#include "model/QVCollision.h"

namespace qv {

/// Swept tests of a moving circle, in the time frame of its movement vector: the centre is at `centerA` at fraction 0
/// and at `centerA` + `velocity` at fraction 1. All arithmetic is in 32-bit floats.
namespace CollisionMath {

/// Two directions whose cross product is smaller than this (in 64-bit floats) are parallel.
inline constexpr double TOLERANCE = 1e-8;
/// Squared field units: an overlap shallower than this counts as a touch.
inline constexpr float collisionFudgeSqr = 0.25f;

struct ProjectionResult {
    /// 0 at the segment's start, 1 at its end; not clamped.
    float t = 0;
    Vec2 vec{0, 0};
};

struct LineIntersection {
    /// The lines are not parallel; it does not say that the segments meet.
    bool intersection = false;
    bool strictIntersection = false;
    float t = 0;
    float u = 0;
};

/// Against the segment `startB`-`endB`, end points included. `PosOnLine` is where the starting centre projects.
QVCollision CircleLine(Vec2 centerA, float radiusA, Vec2 startB, Vec2 endB, Vec2 velocity);
/// Against a circle; fills `col` (its `ColType` becomes `circle`).
void CircleCircle(Vec2 centerA, float radiusA, Vec2 centerB, float radiusB, Vec2 velocity, QVCollision& col);
QVCollision CircleCircle(Vec2 centerA, float radiusA, Vec2 centerB, float radiusB, Vec2 velocity);

ProjectionResult ProjectOntoLine(Vec2 point1, Vec2 start, Vec2 end);
LineIntersection FindLineIntersection(Vec2 startA, Vec2 endA, Vec2 startB, Vec2 endB);
/// The component of `a` along `b`.
Vec2 Project(Vec2 a, Vec2 b);
/// `v` unchanged when its length is 0.
Vec2 Normalize(Vec2 v);
float GetMagnitude(Vec2 v);

/// Crossing-number test over the first `n` corners; a point on an edge is inside, fewer than 3 corners hold nothing.
bool IsInside(std::span<const Vec2> polygon, int n, Vec2 p);
/// The segments p1-q1 and p2-q2 meet, end points and collinear overlaps included.
bool DoIntersect(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2);
/// 0 collinear, 1 clockwise, 2 counter-clockwise.
int Orientation(Vec2 p, Vec2 q, Vec2 r);
/// `q` lies in the bounding box of `p` and `r`.
bool OnSegment(Vec2 p, Vec2 q, Vec2 r);

}  // namespace CollisionMath
}  // namespace qv
