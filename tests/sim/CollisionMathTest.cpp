/*
 * Checks the plain geometry under the ball physics: a moving circle against segments and circles,
 * points in polygons, and crossing lines. Contact times are fractions of the given movement, where
 * 0 means an overlap at the start and -1 means no contact. Normals point from the moving circle
 * toward what it hits.
 */
#include <gtest/gtest.h>

#include "sim/CollisionMath.h"

namespace qv {
namespace {

using namespace CollisionMath;

// Compares each component by itself, with a tolerance for float rounding.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(CollisionMath, CircleAgainstSegmentFaceOverlapAndMiss) {
    struct Case {
        Vec2 center, movement;
        float collideAt;
        Vec2 normal;
    };
    const Case cases[] = {
        {{100, 100}, {0, -100}, 0.64f, {0, -1}},  // swept onto the face
        {{100, 30}, {0, -100}, 0, {0, -1}},       // already overlapping
        {{100, 30}, {0, 100}, 0, {0, -1}},        // overlapping while it leaves: still time 0
        {{100, 100}, {0, 100}, -1, {0, 0}},       // moving away
        {{100, 100}, {0, 0}, -1, {0, 0}},         // no motion, no swept contact
        {{100, 30}, {0, 0}, 0, {0, -1}},          // no motion still overlaps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y << " by " << c.movement.y);
        // From y 100 a circle of radius 36 has 64 of its 100 units to go, hence 0.64. Position,
        // type and line are filled in even on a miss.
        const QVCollision col = CircleLine(c.center, 36, {0, 0}, {200, 0}, c.movement);
        EXPECT_NEAR(col.CollideAt, c.collideAt, 1e-5f);
        ExpectNear(col.CollisionNormal, c.normal);
        EXPECT_FLOAT_EQ(col.PosOnLine, 0.5f);
        EXPECT_EQ(col.ColType, CollidableType::line);
        EXPECT_EQ(col.Line.end, Vec2(200, 0));
    }
}

TEST(CollisionMath, ShallowerThanTheFudgeIsNoOverlap) {
    // The overlap is just 0.001 deep and is not reported as time 0, so a circle resting against a
    // line is not held as stuck.
    const QVCollision col = CircleLine({100, 35.999f}, 36, {0, 0}, {200, 0}, {0, -100});
    EXPECT_NE(col.CollideAt, 0);
}

TEST(CollisionMath, ParallelMotionMeetsTheNearerEndPoint) {
    const QVCollision col = CircleLine({-100, 20}, 36, {0, 0}, {200, 0}, {100, 0});
    // The circle touches the end point when it is 29.933 short of it, the root of 36² - 20², so it
    // has covered 70.067 of 100. PosOnLine comes from the starting centre, -100 / 200, not from
    // the contact.
    EXPECT_NEAR(col.CollideAt, 0.70067f, 1e-4f);
    ExpectNear(col.CollisionNormal, {0.83148f, -0.55556f});
    EXPECT_EQ(col.ColType, CollidableType::line);
    EXPECT_FLOAT_EQ(col.PosOnLine, -0.5f);
}

// The left circle would reach the line's height at 0.35 of its way, but by then its centre is at x
// 265.5, 2 past the end. The contact is therefore with the end point and comes later.
TEST(CollisionMath, ContactBeyondTheFarEndIsThatEnds) {
    // Beside the left and the right post of a goal, mirrored: both must meet their post at the same time.
    const QVCollision left = CircleLine({255, 50}, 36, {0, 0}, {263.5f, 0}, {30, -40});
    const QVCollision right = CircleLine({629, 50}, 36, {620.5f, 0}, {884, 0}, {-30, -40});
    ASSERT_TRUE(left.IsHit());
    ASSERT_TRUE(right.IsHit());
    EXPECT_NEAR(left.CollideAt, right.CollideAt, 1e-4f);
    EXPECT_NEAR(left.CollisionNormal.x, -right.CollisionNormal.x, 1e-4f);
}

TEST(CollisionMath, DegenerateSegmentsAndCentres) {
    // A segment of zero length behaves like a point, without a division by its length spoiling the
    // result.
    const QVCollision point = CircleLine({-100, 0}, 36, {0, 0}, {0, 0}, {100, 0});
    EXPECT_NEAR(point.CollideAt, 0.64f, 1e-5f);
    ExpectNear(point.CollisionNormal, {1, 0});
    const QVCollision onSegment = CircleLine({100, 0}, 36, {0, 0}, {200, 0}, {0, 10});
    EXPECT_EQ(onSegment.CollideAt, 0);
    // With the centre on the segment there is no direction to it, so the normal is zero and must
    // not be used as a unit vector.
    EXPECT_EQ(onSegment.CollisionNormal, Vec2(0, 0));
}

TEST(CollisionMath, CircleAgainstCircle) {
    const QVCollision col = CircleCircle({0, 0}, 36, {200, 0}, 120, {100, 0});
    // The radii add up to 156, so 44 of the 200 units between the centres remain: 0.44 of the
    // movement.
    EXPECT_NEAR(col.CollideAt, 0.44f, 1e-5f);
    ExpectNear(col.CollisionNormal, {1, 0});
    EXPECT_EQ(col.ColType, CollidableType::circle);
    EXPECT_EQ(CircleCircle({0, 0}, 36, {200, 0}, 120, {-100, 0}).CollideAt, -1);
    // Overlapping circles report 0 even while they move apart.
    EXPECT_EQ(CircleCircle({100, 0}, 36, {200, 0}, 120, {-100, 0}).CollideAt, 0);
}

TEST(CollisionMath, InsidePolygonAndIntersections) {
    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(IsInside(square, 4, {5, 5}));
    EXPECT_FALSE(IsInside(square, 4, {15, 5}));
    // A point on this edge counts as inside, and two vertices enclose nothing.
    EXPECT_TRUE(IsInside(square, 4, {10, 5}));
    EXPECT_FALSE(IsInside(square, 2, {5, 5}));
    EXPECT_FALSE(FindLineIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}).intersection);
    const LineIntersection apart = FindLineIntersection({0, 0}, {1, 0}, {5, -1}, {5, 1});
    // The endless lines meet at (5, 0), but the first segment ends at x 1, so only the strict
    // result is false.
    EXPECT_TRUE(apart.intersection);
    EXPECT_FALSE(apart.strictIntersection);
    EXPECT_TRUE(FindLineIntersection({0, 0}, {10, 0}, {5, -1}, {5, 1}).strictIntersection);
}

}  // namespace
}  // namespace qv
