/*
 * Stateless geometry for the ball's movement and for point-in-polygon tests. `CircleLine` looks
 * for an overlap at the start, then for a contact along the segment, and hands contacts with an
 * end point to `CircleCircle` as a circle of radius 0. In both, a `CollideAt` of -1 means no
 * contact and 0 an overlap at the start. `IsInside` counts edges through `DoIntersect`, which in
 * turn rests on `Orientation` and `OnSegment`.
 */
#include "sim/CollisionMath.h"

#include <cmath>

namespace qv::CollisionMath {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// `FindLineIntersection(...).intersection` without the parameters, which the swept test does not need.
bool LinesCross(Vec2 startA, Vec2 endA, Vec2 startB, Vec2 endB) {
    return !(TOLERANCE > std::abs(static_cast<double>(Cross(endA - startA, endB - startB))));
}

}  // namespace

// The segment must have a length, since its square is the divisor. For the point (5, 3) and the
// segment (0, 0)-(10, 0), `t` is 50 / 100 = 0.5 and `vec` is (5, 0).
ProjectionResult ProjectOntoLine(Vec2 point1, Vec2 start, Vec2 end) {
    const Vec2 d = end - start;
    const float t = glm::dot(point1 - start, d) / glm::dot(d, d);
    return {t, start + d * t};
}

// Solves startA + r * t = startB + s * u. For (0, 0)-(4, 0) and (1, -1)-(1, 1), `den` is 8, `t` is
// 2 / 8 = 0.25 and `u` is 4 / 8 = 0.5, so the segments meet. Parallel lines return the defaults.
LineIntersection FindLineIntersection(Vec2 startA, Vec2 endA, Vec2 startB, Vec2 endB) {
    LineIntersection result;
    const Vec2 r = endA - startA;
    const Vec2 s = endB - startB;
    const Vec2 q = startB - startA;
    const float den = Cross(r, s);
    if (TOLERANCE > std::abs(static_cast<double>(den))) return result;
    result.intersection = true;
    result.t = Cross(q, s) / den;
    result.u = Cross(q, r) / den;
    result.strictIntersection = result.t >= 0 && result.t <= 1 && result.u >= 0 && result.u <= 1;
    return result;
}

// `b` must not be zero, its squared length being the divisor.
Vec2 Project(Vec2 a, Vec2 b) {
    return b * glm::dot(a, b) / glm::dot(b, b);
}

float GetMagnitude(Vec2 v) {
    return std::sqrt(glm::dot(v, v));
}

Vec2 Normalize(Vec2 v) {
    const float length = GetMagnitude(v);
    return length > 0 ? v / length : v;
}

QVCollision CircleLine(Vec2 centerA, float radiusA, Vec2 startB, Vec2 endB, Vec2 velocity) {
    QVCollision col;
    const ProjectionResult p = ProjectOntoLine(centerA, startB, endB);
    col.PosOnLine = p.t;
    col.Line = Line(startB, endB);
    const Vec2 toLine = p.vec - centerA;
    const float d2 = glm::dot(toLine, toLine);
    const Vec2 n = Normalize(toLine);
    // Already overlapping the segment itself. With a radius of 5 the squared distance must be
    // below 24.75.
    if (p.t >= 0 && p.t <= 1 && d2 + collisionFudgeSqr < radiusA * radiusA) {
        col.CollideAt = 0;
        col.CollisionNormal = n;
        return col;
    }
    col.CollideAt = -1;
    const Vec2 endA = centerA + velocity;
    Vec2 endPoint;
    if (LinesCross(startB, endB, centerA, endA)) {
        // The part of the movement square to the line is what closes the distance; sliding along
        // it does not count.
        const Vec2 pv = Project(velocity, n);
        const float c = GetMagnitude(pv);
        const float d = std::sqrt(d2);
        if (c < d - radiusA) return col;
        col.CollideAt = (d - radiusA) / c;
        const float t2 = ProjectOntoLine(endA, startB, endB).t;
        // Where the centre projects at the moment of contact: from 0.4 towards 0.8 at half the
        // movement gives 0.6. Outside 0 to 1 the circle meets the line beyond the segment, and an
        // end point has to be tested instead.
        const float e = p.t + (t2 - p.t) * col.CollideAt;
        if (e >= 0 && e <= 1 && glm::dot(pv, toLine) >= 0) {
            col.CollisionNormal = Normalize(toLine);
            return col;
        }
        // A contact beyond the far end is that end's, also when the start projected inside the segment.
        endPoint = p.t > 1 || (p.t >= 0 && e > 1) ? endB : startB;
    } else {
        // Moving parallel to the line, the circle can newly touch just an end point. The signs
        // tell which ends lie ahead: none means no contact, otherwise the nearer one ahead is
        // tested.
        const float d1 = glm::dot(startB - centerA, velocity);
        const float d2End = glm::dot(endB - centerA, velocity);
        if (d1 < 0 && d2End < 0) return col;
        if (d1 < 0) {
            endPoint = endB;
        } else {
            endPoint = d2End < 0 || d1 < d2End ? startB : endB;
        }
    }
    CircleCircle(centerA, radiusA, endPoint, 0, velocity, col);
    // `CircleCircle` has set the type to `circle`, so it is put back. `PosOnLine` still holds the
    // projection of the starting centre, not of the end that was hit.
    col.ColType = CollidableType::line;
    return col;
}

void CircleCircle(Vec2 centerA, float radiusA, Vec2 centerB, float radiusB, Vec2 velocity, QVCollision& col) {
    col.ColType = CollidableType::circle;
    col.CollisionNormal = {0, 0};
    const Vec2 v = centerB - centerA;
    const float r = radiusA + radiusB;
    const float r2 = r * r;
    float b = 0;
    // An overlap at the start skips the sweep and leaves the fraction `b` at 0.
    if (!(r2 - glm::dot(v, v) > collisionFudgeSqr)) {
        col.CollideAt = -1;
        const float dist = GetMagnitude(v);
        const float len = GetMagnitude(velocity);
        if (len < dist - r) return;
        const Vec2 n = Normalize(velocity);
        const float d = glm::dot(n, v);
        // The target is behind or level. A zero velocity ends here at the latest, so the division
        // by `len` below has a movement to divide by.
        if (d <= 0) return;
        // Squared distance at which the path passes the other centre; at the radii's sum or beyond
        // it misses.
        const float f = dist * dist - d * d;
        if (r2 <= f || r2 - f < 0) return;
        const float t = std::sqrt(r2 - f);
        if (len < d - t) return;
        // Goes back from the closest point by half the chord. With the other centre 10 ahead,
        // radii summing to 5 and a movement of 10, `b` is (10 - 5) / 10 = 0.5.
        b = (d - t) / len;
    }
    col.CollideAt = b;
    col.CollisionNormal = Normalize(centerB - (centerA + velocity * b));
}

QVCollision CircleCircle(Vec2 centerA, float radiusA, Vec2 centerB, float radiusB, Vec2 velocity) {
    QVCollision col;
    CircleCircle(centerA, radiusA, centerB, radiusB, velocity, col);
    return col;
}

int Orientation(Vec2 p, Vec2 q, Vec2 r) {
    const float val = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (val == 0) return 0;
    return val > 0 ? 1 : 2;
}

bool OnSegment(Vec2 p, Vec2 q, Vec2 r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

bool DoIntersect(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2) {
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4) return true;
    // A zero orientation means an end point lies on the other segment's line, so it must also lie
    // within that segment's box.
    return (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, q2, q1)) ||
           (o3 == 0 && OnSegment(p2, p1, q2)) || (o4 == 0 && OnSegment(p2, q1, q2));
}

bool IsInside(std::span<const Vec2> polygon, int n, Vec2 p) {
    if (n < 3 || static_cast<size_t>(n) > polygon.size()) return false;
    // The ray runs along +x to 10000, so the polygon must lie to the left of that.
    const Vec2 far{10000, p.y};
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        if (!DoIntersect(polygon[i], polygon[next], p, far)) continue;
        // In line with an edge the ray touches, the point is either on that edge or outside, and
        // counting crossings is not needed. For the square (0, 0)-(10, 10) and the point (5, 5)
        // just the right edge is crossed, which is odd and so inside.
        if (Orientation(polygon[i], p, polygon[next]) == 0) return OnSegment(polygon[i], p, polygon[next]);
        ++crossings;
    }
    return crossings % 2 == 1;
}

}  // namespace qv::CollisionMath
