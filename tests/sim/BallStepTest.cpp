/*
 * Puts the ball in a chosen place with a chosen speed, runs one or a few steps, and checks
 * position, speed, score and queued events. Tests of movement alone call
 * GamePhysics::UpdatePosAndCheckCollisions directly, while those that need goals go through
 * MatchHelper::Update with no bot. Speeds are units per second and steps are seconds, but the
 * clock from Now and Advance runs in milliseconds. That clock stands still between steps unless a
 * test advances it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/GamePhysics.h"
#include "tests/sim/RunningMatch.h"

namespace qv {
namespace {

using fixture::RunningMatch;

// Tests the centre of the ball, not its rim, with the field edges included. The isfinite checks
// state outright that NaN and infinity fail.
bool InField(const MatchData& m) {
    const Vec2 p = m.BallPosition;
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.x <= m.Stad.Width && p.y >= 0 &&
           p.y <= m.Stad.Height;
}

TEST(BallStep, ZeroTimeChangesNothing) {
    RunningMatch r;
    r.Ball({100, 100}, {300, 400});
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 0, r.Now());
    EXPECT_EQ(r.match.BallPosition, Vec2(100, 100));
    EXPECT_TRUE(r.match.FiredActions.empty());
}

TEST(BallStep, SpeedIsPulledTowardItsLimitsOutsideAreas) {
    struct Case {
        float speed, expected;
        BallAreaStatus area;
    };
    // Outside areas the speed moves toward the range of 600 to 1500 by 50 in 0.1 s, so 1600
    // becomes 1550 and 500 becomes 550. Inside an area the same 1600 is left alone.
    for (const Case c : {Case{1600, 1550, BallAreaStatus::outside}, Case{500, 550, BallAreaStatus::outside},
                         Case{1600, 1600, BallAreaStatus::inside}}) {
        RunningMatch r;
        r.Ball({442, 700}, {0, c.speed});
        r.match.BallAreaStatus = c.area;
        GamePhysics::UpdatePosAndCheckCollisions(r.match, 0.1f, r.Now());
        EXPECT_NEAR(r.match.BallSpeed.y, c.expected, 0.01f);
        EXPECT_NEAR(r.match.BallSpeed.x, 0, 1e-3f);
    }
}

TEST(BallStep, SideWallHalfwayBouncesAndGoesOn) {
    RunningMatch r;
    // With radius 36 the ball touches the wall at x 36, after 100 units or 0.1 s. The other 0.1 s
    // carries it back to 136, which shows that the rest of the step is not lost.
    r.Ball({136, 700}, {-1000, 0});
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 0.2f, r.Now());
    EXPECT_NEAR(r.match.BallPosition.x, 136, 0.5f);
    EXPECT_GT(r.match.BallSpeed.x, 0);
    ASSERT_EQ(r.match.FiredActions.size(), 1u);
    EXPECT_EQ(r.match.FiredActions[0].Action, FiredAction::ball_hit_wall);
    EXPECT_EQ(r.match.LastCollision.LineType, LineType::wall);
}

TEST(BallStep, PostHitIsAPoleAndObstacleEndAddsSpeed) {
    RunningMatch r;
    // x 263.5 is exactly where the goal line segment ends, so the ball meets its end point and a
    // pole event is expected.
    r.Ball({263.5f, 100}, {0, -1200});
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 0.1f, r.Now());
    EXPECT_TRUE(r.Queued(FiredAction::ball_hit_pole));

    RunningMatch o(2);
    const Line obstacle = *o.match.Stad.Obstacles[0].line;
    // The ball runs into the obstacle's end along its own direction. It turns back with 300 added
    // to its speed: 900 becomes 1200.
    o.Ball({obstacle.start.x - 100, obstacle.start.y}, {900, 0});
    GamePhysics::UpdatePosAndCheckCollisions(o.match, 0.1f, o.Now());
    EXPECT_FALSE(o.Queued(FiredAction::ball_hit_wall));
    EXPECT_LT(o.match.BallSpeed.x, 0);
    EXPECT_NEAR(glm::length(o.match.BallSpeed), 1200, 1);
}

// Each of these states lost the ball or scored beside the goal once no wall was tested after the first in a frame.
TEST(BallStep, BallStaysInTheFieldAfterASecondWall) {
    struct Case {
        Vec2 position, speed;
        float dt;
    };
    // Both cases reach two walls in one step. The first moves by (-20, -50) and meets the side
    // wall after 1 unit across and the goal line after 9 units up; the second meets the goal line
    // first and then the side wall.
    for (const Case c : {Case{{37, 45}, {-600, -1500}, 1 / 30.0f}, Case{{60, 37}, {-1500, -200}, 0.1f}}) {
        RunningMatch r;
        r.Ball(c.position, c.speed);
        MatchHelper::Update(r.match, nullptr, c.dt, r.Now());
        EXPECT_TRUE(InField(r.match)) << r.match.BallPosition.x << "," << r.match.BallPosition.y;
        EXPECT_EQ(r.match.P2.Score, 0);
        EXPECT_EQ(r.match.Status, GameStatus::inplay);
    }
}

TEST(BallStep, GoalThroughTheOpenMouthStillCounts) {
    RunningMatch r;
    // x 442 is midway between the posts at 263.5 and 620.5. The step takes the ball from y 30 to
    // -90, past the first player's goal line, so the second player scores.
    r.Ball({442, 30}, {0, -1200});
    MatchHelper::Update(r.match, nullptr, 0.1f, r.Now());
    EXPECT_EQ(r.match.P2.Score, 1);
}

TEST(BallStep, WallSpinStaysFiniteOnAGrazingHit) {
    GroupParams group;
    group.WallCurveEnabled = true;
    RunningMatch r(1, group);
    // The post at (620.5, 0) lies (30, -38) from the ball, parallel to its speed of (600, -760).
    // The angle of incidence is thus 0, where rounding can push a computed cosine just past 1 and
    // leave its arc cosine undefined.
    r.Ball({590.5f, 38}, {600, -760});
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 1 / 60.0f, r.Now());
    EXPECT_TRUE(std::isfinite(r.match.BallRotationSpeed));
    EXPECT_TRUE(InField(r.match));
}

TEST(BallStep, WallSpinFollowsTheAngleOfIncidence) {
    GroupParams group;
    group.WallCurveEnabled = true;
    RunningMatch r(1, group);
    // 60 degrees between the velocity and the wall's normal.
    r.Ball({100, 700}, {-1000 * std::cos(60 * Deg2Rad), 1000 * std::sin(60 * Deg2Rad)});
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 0.2f, r.Now());
    // Spin is 2 plus 10 scaled by the angle over 90 degrees, so 60 degrees gives about 8.67. Only
    // its size is compared, not its direction.
    EXPECT_NEAR(std::abs(r.match.BallRotationSpeed), 2 + 60 / 90.0f * 10, 0.05f);
}

TEST(BallStep, BallBetweenBothBarsEndsTheFrame) {
    RunningMatch r;
    MatchData& m = r.match;
    MatchHelper::Block(m, {342, 780}, {542, 780}, LineType::p1block, r.Now(), 200);
    MatchHelper::Block(m, {342, 815}, {542, 815}, LineType::p2block, r.Now(), 200);
    ASSERT_TRUE(m.P1.Block && m.P2.Block);
    // The bars are 35 apart and the ball's radius is 36, so from the middle it overlaps both at
    // once. The step must still finish, with both bars marked as in contact.
    r.Ball({442, 797.5f}, {0, 700});
    GamePhysics::UpdatePosAndCheckCollisions(m, 1 / 60.0f, r.Now());
    EXPECT_TRUE(InField(m));
    EXPECT_TRUE(m.P1.Block->InContact && m.P2.Block->InContact);
}

TEST(BallStep, ShieldRaisedOnTheBallLetsItLeave) {
    RunningMatch r;
    bool used = false;
    MatchHelper::UseBooster(r.match, static_cast<int>(BoosterTypes::shield), BlockTypes::p1, used);
    ASSERT_TRUE(used);
    // At y 20 the ball already overlaps the shield on the goal line, but it is moving away. Ten
    // frames at 700 carry it about 117 units, to y 137, if the shield does not hold or turn it.
    r.Ball({442, 20}, {0, 700});
    for (int frame = 0; frame < 10; ++frame) MatchHelper::Update(r.match, nullptr, 1 / 60.0f, r.Now());
    EXPECT_GT(r.match.BallPosition.y, 100);
    EXPECT_GT(r.match.BallSpeed.y, 0);
    EXPECT_EQ(r.match.P2.Score, 0);
}

TEST(BallStep, MudBrakesWithoutTurningTheBall) {
    RunningMatch r;
    // Takes a side but no match: the mud is kept in the state that GamePhysics shares, not in
    // MatchData.
    GamePhysics::ActivateMud(BlockTypes::p1);
    r.Ball({442, 217}, {0, 110});
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 0.1f, r.Now());
    EXPECT_GT(r.match.BallSpeed.y, 0);
    EXPECT_GT(r.match.BallPosition.y, 217);
}

TEST(BallStep, TeleportHoldsTheBall) {
    RunningMatch r;
    r.Ball({100, 200}, {300, 400});
    bool used = false;
    MatchHelper::UseBooster(r.match, static_cast<int>(BoosterTypes::teleport), BlockTypes::p1, used);
    // The ball is mirrored through the centre of the field, 884 - 100 and 1595 - 200, and its
    // speed is reversed.
    EXPECT_EQ(r.match.BallPosition, Vec2(784, 1395));
    EXPECT_EQ(r.match.BallSpeed, Vec2(-300, -400));
    // The hold includes its 750th millisecond. The step at 751 only releases the ball, and the one
    // after that moves it again.
    r.Advance(750);
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 0.1f, r.Now());
    EXPECT_EQ(r.match.BallStatus(), BallStatus::inteleport);
    r.Advance(1);
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 0.1f, r.Now());
    EXPECT_EQ(r.match.BallStatus(), BallStatus::ingame);
    EXPECT_EQ(r.match.BallPosition, Vec2(784, 1395));
    GamePhysics::UpdatePosAndCheckCollisions(r.match, 0.1f, r.Now());
    EXPECT_NE(r.match.BallPosition, Vec2(784, 1395));
}

TEST(BallStep, CannonCapturesAndShootsAtAPost) {
    RunningMatch r;
    MatchData& m = r.match;
    m.ActiveBoosters.emplace_back(BlockTypes::p2, BoosterTypes::cannon, r.Now());
    // One shot is left, so the capture uses up the booster and removes it from the active list.
    m.ActiveBoosters.back().Count = 1;
    r.Ball({200, 1275}, {-1000, 0});
    GamePhysics::UpdatePosAndCheckCollisions(m, 0.1f, r.Now());
    EXPECT_EQ(m.BallPosition, QVConstants::P2_CANNON_POS);
    EXPECT_EQ(m.BallStatus(), BallStatus::incannon);
    EXPECT_TRUE(m.ActiveBoosters.empty());
    ASSERT_TRUE(r.Queued(FiredAction::cannon_collided));
    EXPECT_EQ(m.FiredActions.back().Side(0), BlockTypes::p2);
    EXPECT_TRUE(m.FiredActions.back().Flag(1));
    EXPECT_NEAR(glm::length(m.BallSpeed), 3600, 1);
    // Follows the shot in a straight line to y 0. It must arrive 40 inside one of the posts, at
    // 303.5 or 580.5, which leaves room for the ball's radius of 36.
    const float t = -m.BallPosition.y / m.BallSpeed.y;
    const float x = m.BallPosition.x + t * m.BallSpeed.x;
    EXPECT_TRUE(std::abs(x - 303.5f) < 0.5f || std::abs(x - 580.5f) < 0.5f) << x;
}

TEST(BallStep, PowerBallBurnsThroughTheOtherBar) {
    RunningMatch r;
    MatchData& m = r.match;
    MatchHelper::Block(m, {342, 1000}, {542, 1000}, LineType::p2block, r.Now(), 200);
    m.PowerBallType = BlockTypes::p1;
    m.PowerBallEndsAt = r.Now() + 4000;
    r.Ball({442, 900}, {0, 1500});
    GamePhysics::UpdatePosAndCheckCollisions(m, 0.1f, r.Now());
    EXPECT_FALSE(m.P2.Block);
    EXPECT_TRUE(r.Queued(FiredAction::powerball_burn));
    // 1500 for 0.1 s is 150 units, so the ball travels its full way as if the bar were not there.
    EXPECT_NEAR(m.BallPosition.y, 1050, 0.5f);
}

TEST(BallStep, LavaGivesThePowerBallToTheLastHitter) {
    RunningMatch r(7);
    MatchData& m = r.match;
    m.Stad.Lava2Status = LavaStatus::active;
    m.LastBlockCollision = BlockTypes::p2;
    r.Ball({620, 1200}, {0, 1000});
    GamePhysics::UpdatePosAndCheckCollisions(m, 0.1f, r.Now());
    EXPECT_EQ(m.PowerBallType, BlockTypes::p2);
    // A power ball from lava lasts 3000 ms, against 4000 for one fired by a full power bar.
    EXPECT_DOUBLE_EQ(m.PowerBallEndsAt, r.Now() + 3000);
    EXPECT_NEAR(m.BallPosition.y, 1300, 0.5f);
}

}  // namespace
}  // namespace qv
