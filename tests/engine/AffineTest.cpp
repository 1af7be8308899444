/*
 * Pins down the order in which affine transforms combine, and what their inverse gives, by sending
 * single points through them.
 */
#include <gtest/gtest.h>

#include "engine/core/Affine.h"

namespace qv {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Affine, ComposesRightToLeftLikeParentTimesLocal) {
    const Affine parent = Affine::Translate({100, 0});
    const Affine local = Affine::Rotate(90);
    // Rotated first, then moved: (1, 0) turns to (0, 1), then moves by 100.
    ExpectNear((parent * local).Apply({1, 0}), {100, 1});
    // Moved first, then turned: (1, 0) goes to (101, 0), then to (0, 101).
    ExpectNear((local * parent).Apply({1, 0}), {0, 101});
}

TEST(Affine, NodeMatrixScalesThenRotatesThenMoves) {
    const Affine m = Affine::TranslateRotateScale({10, 20}, 90, {2, 3});
    // (1, 0) scales to (2, 0), turns to (0, 2) and moves to (10, 22).
    ExpectNear(m.Apply({1, 0}), {10, 22});
    ExpectNear(m.Apply({0, 1}), {7, 20});
    // A vector is scaled and turned but not moved.
    ExpectNear(m.ApplyVector({1, 0}), {0, 2});
}

TEST(Affine, InverseUndoesAndDegenerateGivesIdentity) {
    const Affine m = Affine::TranslateRotateScale({-5, 7}, 33, {1.5f, -0.5f});
    for (const Vec2 p : {Vec2(0, 0), Vec2(3, -4), Vec2(1000, 250)}) ExpectNear(m.Inverse().Apply(m.Apply(p)), p);
    // A zero scale on one axis flattens the plane, so no true inverse exists.
    EXPECT_EQ(Affine::Scale({0, 1}).Inverse(), Affine::Identity());
}

}  // namespace
}  // namespace qv
