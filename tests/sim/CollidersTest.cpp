/*
 * Checks which colliders GamePhysics offers the ball in a given state and how moving ones are kept
 * up to date. The list depends on the ball's direction, recent hits, bars in contact and running
 * boosters, so each test changes one of these and asks again. The colliders live in one shared
 * state, read through GamePhysics::State, and are recognised by address.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/GamePhysics.h"
#include "tests/sim/RunningMatch.h"

namespace qv {
namespace {

using fixture::RunningMatch;
using Colliders = GamePhysics::Colliders;

// Compares addresses, not contents, so a collider that is listed twice counts as 2.
int Count(std::span<const CollidableObject* const> listed, const CollidableObject& collider) {
    return static_cast<int>(std::count(listed.begin(), listed.end(), &collider));
}

// Passes an empty set, so no line type is excluded. The span owns nothing, and the tests fetch it
// again after each change.
std::span<const CollidableObject* const> List(RunningMatch& r) {
    return GamePhysics::GetCollidableObjects2(r.match, LineTypeSet{}, r.Now());
}

TEST(Colliders, WallsFollowTheBallsDirection) {
    RunningMatch r;
    const Colliders& s = GamePhysics::State();
    r.Ball({442, 700}, {0, 800});
    auto listed = List(r);
    EXPECT_EQ(Count(listed, s.Wall1) + Count(listed, s.Wall2) + Count(listed, s.Wall3) + Count(listed, s.Wall4), 0);
    // With no sideways speed neither side wall is listed, only the two halves of the goal line
    // ahead.
    EXPECT_EQ(Count(listed, s.Wall5) + Count(listed, s.Wall6), 2);
    // A slight drift to the left is enough to add the left wall.
    r.Ball({442, 700}, {-10, -800});
    listed = List(r);
    EXPECT_EQ(Count(listed, s.Wall1) + Count(listed, s.Wall3) + Count(listed, s.Wall4), 3);
    LineTypeSet noWalls;
    noWalls.Add(LineType::wall);
    EXPECT_EQ(Count(GamePhysics::GetCollidableObjects2(r.match, noWalls, r.Now()), s.Wall1), 0);
}

TEST(Colliders, WallsAreTheStadiumsOwnSegments) {
    RunningMatch r;
    // The collider refers to the stadium's line instead of holding a copy, so a goal resized by a
    // booster is seen without another Init.
    r.match.Stad.Wall3->end = {300, 0};
    EXPECT_EQ(GamePhysics::State().Wall3.Ln->end, Vec2(300, 0));
}

TEST(Colliders, ObstaclesRestBrieflyAfterAHit) {
    RunningMatch r(2);
    MatchData& m = r.match;
    QVCollision hit;
    hit.LineType = LineType::obstacle;
    m.SetLastCollision(hit);
    // The rest includes the 100th millisecond after the hit; from 101 the obstacle can be hit
    // again.
    m.LastBallSpeedChangedAt = r.Now() - 100;
    EXPECT_EQ(Count(List(r), GamePhysics::State().Obstacles[0]), 0);
    m.LastBallSpeedChangedAt = r.Now() - 101;
    EXPECT_EQ(Count(List(r), GamePhysics::State().Obstacles[0]), 1);
}

TEST(Colliders, BarInContactIsLeftOut) {
    RunningMatch r;
    MatchHelper::Block(r.match, {300, 300}, {500, 300}, LineType::p1block, r.Now(), 100);
    EXPECT_EQ(Count(List(r), GamePhysics::State().Block1), 1);
    r.match.P1.Block->InContact = true;
    EXPECT_EQ(Count(List(r), GamePhysics::State().Block1), 0);
}

TEST(Colliders, CannonsPerRunningBoosterExceptJustAfterAShot) {
    RunningMatch r;
    MatchData& m = r.match;
    m.ActiveBoosters.emplace_back(BlockTypes::p1, BoosterTypes::cannon, r.Now());
    m.ActiveBoosters.emplace_back(BlockTypes::p1, BoosterTypes::cannon, r.Now());
    // One cannon collider serves both boosters of this side and is listed once for each of them.
    EXPECT_EQ(Count(List(r), GamePhysics::State().MyCannon), 2);
    // Entering and leaving the cannon marks a shot at the current time. The cannon stays off the
    // list for the next 499 ms and is back at 500.
    m.SetBallStatus(BallStatus::incannon);
    m.SetBallStatus(BallStatus::ingame);
    r.Advance(499);
    EXPECT_EQ(Count(List(r), GamePhysics::State().MyCannon), 0);
    r.Advance(1);
    EXPECT_EQ(Count(List(r), GamePhysics::State().MyCannon), 2);
}

TEST(Colliders, CannonShotSpeedFollowsTheCap) {
    // The shot is 1800 faster than the player's cap but at most 4000, so a cap of 2500 gives 4000
    // and not 4300.
    for (const auto& [cap, shot] : {std::pair{1000.0f, 2800.0f}, {1800.0f, 3600.0f}, {2500.0f, 4000.0f}}) {
        MatchData m = fixture::MakeMatch(1);
        m.P1.BallMaxSpeed = cap;
        // Init derives the cannon speed from the player's cap, so the cap has to be set first.
        GamePhysics::Init(m);
        EXPECT_EQ(GamePhysics::State().P1CannonSpeed, shot);
    }
}

TEST(Colliders, IceSheetsFollowTheMonsterOnTheIceArenaOnly) {
    RunningMatch ice(4);
    const Vec2 corner = GamePhysics::State().MyArea->Area.vertices[0];
    EXPECT_EQ(corner, ice.match.Stad.IcePos + QVConstants::ICE_SHEET_POINTS[0]);
    ice.match.Stad.IcePos = {300, 300};
    // Called for its side effect: building the list also moves the ice sheet to the current
    // IcePos.
    List(ice);
    EXPECT_EQ(GamePhysics::State().MyArea->Area.vertices[0], Vec2(300, 300) + QVConstants::ICE_SHEET_POINTS[0]);
    EXPECT_EQ(GamePhysics::State().MyAreaLimits.size(), 4u);
    EXPECT_EQ(Count(List(ice), *GamePhysics::State().MyArea), 1);

    RunningMatch plain(1);
    EXPECT_EQ(Count(List(plain), *GamePhysics::State().MyArea), 0);
}

TEST(Colliders, ObstaclesSlideTurnAndReverseAtTheWalls) {
    RunningMatch r(3);
    StadiumObstacle& obstacle = r.match.Stad.Obstacles[0];
    *obstacle.line = Line({1, 560}, {181, 560}, LineType::obstacle);
    // In 0.1 s the obstacle slides 5 to the left, which takes its end from x 1 past the wall, so
    // its speed flips.
    obstacle.speed = {-50, 0};
    GamePhysics::UpdateObstacles(r.match, 0.1f);
    EXPECT_EQ(obstacle.speed, Vec2(50, 0));
    EXPECT_NEAR(glm::distance(obstacle.line->start, obstacle.line->end), 180, 1e-3f);
    // 45 degrees per second for 0.1 s. The length check above guards against turning that
    // stretches the line.
    EXPECT_FLOAT_EQ(obstacle.rotation, 4.5f);
    StadiumObstacle& inside = r.match.Stad.Obstacles[1];
    const Vec2 speed = inside.speed;
    GamePhysics::UpdateObstacles(r.match, 0.1f);
    EXPECT_EQ(inside.speed, speed);
}

}  // namespace
}  // namespace qv
