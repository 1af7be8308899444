/*
 * Checks the match rules by calling MatchHelper's static functions directly, without an opponent.
 * Each test puts a match in play, sets the ball, scores or status by hand, moves the clock to the
 * moment of interest and calls the one rule under test. Results are read from the match, including
 * the queue of fired actions and the current narrator remark. The clock moves only through
 * Advance, so limits can be tested to the millisecond.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "sim/GamePhysics.h"
#include "tests/sim/RunningMatch.h"

namespace qv {
namespace {

using fixture::RunningMatch;

// Turns a direction into whole degrees from 0 to 359. atan2 gives negative angles below the x axis
// and % keeps the sign, so 360 is added first: -30 becomes 330.
int Degrees(Vec2 v) {
    const int degrees = static_cast<int>(std::lround(std::atan2(v.y, v.x) * Rad2Deg));
    return (degrees + 360) % 360;
}

TEST(Rules, NothingHappensOutOfPlay) {
    for (GameStatus status : {GameStatus::kickoff, GameStatus::paused}) {
        RunningMatch r;
        r.match.Status = status;
        const Vec2 before = r.match.BallPosition;
        MatchHelper::Update(r.match, nullptr, 0.1f, r.Now());
        EXPECT_EQ(r.match.BallPosition, before);
        EXPECT_TRUE(r.match.FiredActions.empty());
    }
}

TEST(Rules, BarsTimeOutUnlessFrozen) {
    RunningMatch r;
    MatchData& m = r.match;
    MatchHelper::Block(m, {300, 300}, {420, 300}, LineType::p1block, r.Now(), 100);
    ASSERT_TRUE(m.P1.Block);
    EXPECT_EQ(m.P1.Block->TimeoutAt, r.Now() + 2000);
    m.ActiveBoosters.emplace_back(BlockTypes::p2, BoosterTypes::block_freeze, r.Now());
    // One millisecond past its 2000 ms the bar would be gone, but the active freeze keeps it.
    r.Advance(2001);
    MatchHelper::TimeoutBlocks(m, r.Now());
    EXPECT_TRUE(m.P1.Block);
    r.Advance(3000);
    // Expired boosters are removed before the bars are timed out, so the freeze no longer holds
    // when TimeoutBlocks looks at the bar.
    MatchHelper::TimeoutBoosters(m, r.Now(), false);
    MatchHelper::TimeoutBlocks(m, r.Now());
    EXPECT_FALSE(m.P1.Block);
}

TEST(Rules, GoalsCountOnceAndDoubleGoalsTwice) {
    RunningMatch r;
    MatchData& m = r.match;
    bool used = false;
    MatchHelper::UseBooster(m, static_cast<int>(BoosterTypes::double_goal), BlockTypes::p1, used);
    // Using the booster may queue actions of its own. Clearing them makes the goal the first entry
    // checked below.
    m.CleanFiredActs();
    m.BallPosition = {442, 1595.1f};
    MatchHelper::DetectGoal(m, nullptr, r.Now());
    EXPECT_EQ(m.P1.Score, 2);
    EXPECT_EQ(m.LastGoal, BlockTypes::p1);
    ASSERT_GE(m.FiredActions.size(), 2u);
    EXPECT_EQ(m.FiredActions[0].Action, FiredAction::goal);
    EXPECT_EQ(m.FiredActions.back().Action, FiredAction::double_goal_deactivated);
    EXPECT_TRUE(m.ActiveBoosters.empty());
    // The ball is now behind the other goal line, but the first goal took the match out of play,
    // so this call must not score. Once the status is set back to inplay, the same position counts
    // as one goal.
    m.BallPosition = {442, -0.1f};
    MatchHelper::DetectGoal(m, nullptr, r.Now());
    EXPECT_EQ(m.P2.Score, 0);
    m.Status = GameStatus::inplay;
    MatchHelper::DetectGoal(m, nullptr, r.Now());
    EXPECT_EQ(m.P2.Score, 1);
}

TEST(Rules, RemarksTakeTurnsAtLeastASecondApart) {
    RunningMatch r;
    MatchData& m = r.match;
    r.Advance(20001);
    m.BallPosition = {442, 1200};
    m.BallSpeed = {0, -700};
    m.AddNewFiredAction(FiredAction::ball_hit_pole);
    const auto narrate = [&] {
        // Both remarks are offered on each call, with the pole first, so the order here decides
        // which is taken when both qualify.
        for (NarratorAction remark : {NarratorAction::ball_to_pole, NarratorAction::what_a_rally}) {
            MatchHelper::CheckNarratorAction(m, remark, r.Now());
        }
    };
    narrate();
    EXPECT_EQ(m.NarAction, NarratorAction::ball_to_pole);
    m.CleanFiredActs();
    // No time has passed since the first remark, so the rally has to wait although the pole hit
    // has been cleared. Exactly 1000 ms later it is accepted.
    narrate();
    EXPECT_EQ(m.NarAction, NarratorAction::ball_to_pole);
    r.Advance(1000);
    narrate();
    EXPECT_EQ(m.NarAction, NarratorAction::what_a_rally);
    m.BallToPoleCount = 3;
    m.AddNewFiredAction(FiredAction::ball_hit_pole);
    r.Advance(1000);
    narrate();
    EXPECT_EQ(m.NarAction, NarratorAction::ball_to_pole_multiple);
    EXPECT_EQ(m.BallToPoleCount, 3);
}

TEST(Rules, ComebackIsRemarkedOnceWhenThePlayerTakesTheLead) {
    RunningMatch r;
    MatchData& m = r.match;
    // Scores one goal for the given side and returns the remark it caused. DetectGoal takes the
    // match out of play, so the status is restored each time, and the old remark is cleared so
    // that the result belongs to this goal alone.
    const auto goal = [&](BlockTypes side) {
        r.Advance(5000);
        m.Status = GameStatus::inplay;
        m.BallPosition = {442, side == BlockTypes::p1 ? 1600.0f : -5.0f};
        m.NarAction = NarratorAction::none;
        MatchHelper::DetectGoal(m, nullptr, r.Now());
        return m.NarAction;
    };
    m.EndsAt = r.Now() + 1e9;
    EXPECT_EQ(goal(BlockTypes::p2), NarratorAction::none);
    EXPECT_EQ(goal(BlockTypes::p1), NarratorAction::none);
    // The score runs 0-1, 1-1, 2-1, 2-2, 2-3, 3-3, 4-3. The player comes from behind to lead at
    // 2-1 and again at 4-3, but only the first turn is remarked on.
    EXPECT_EQ(goal(BlockTypes::p1), NarratorAction::comeback);
    EXPECT_EQ(goal(BlockTypes::p2), NarratorAction::none);
    EXPECT_EQ(goal(BlockTypes::p2), NarratorAction::none);
    EXPECT_EQ(goal(BlockTypes::p1), NarratorAction::none);
    EXPECT_EQ(goal(BlockTypes::p1), NarratorAction::none);
}

TEST(Rules, LavaGlowsFourSecondsAndRestsFifteenToTwenty) {
    RunningMatch r(7);
    StadiumData& stad = r.match.Stad;
    const double start = r.match.StartedAt;
    EXPECT_GE(stad.Lava1ActivatesAt, start + 5000);
    EXPECT_LE(stad.Lava1ActivatesAt, start + 10000);
    // The latest possible start is 10000 ms, so one millisecond later both pools must be glowing,
    // whatever was drawn.
    r.Advance(10001);
    MatchHelper::HandleArenaSpecials(r.match, r.Now());
    EXPECT_EQ(stad.Lava1Status, LavaStatus::active);
    EXPECT_EQ(stad.Lava2Status, LavaStatus::active);
    r.Advance(4000);
    MatchHelper::HandleArenaSpecials(r.match, r.Now());
    EXPECT_EQ(stad.Lava1Status, LavaStatus::deactive);
    EXPECT_GE(stad.Lava1ActivatesAt, r.Now() + 15000);
    EXPECT_LE(stad.Lava1ActivatesAt, r.Now() + 20000);
}

TEST(Rules, SeaMonsterSwimsAndMovesTheIce) {
    RunningMatch r(4);
    StadiumData& stad = r.match.Stad;
    // Moves the clock to a moment counted from the start of the match and returns the monster's
    // state there. Only the missing time is added, so the moments are given in rising order.
    const auto at = [&](double sinceStart) {
        r.Advance(r.match.StartedAt + sinceStart - r.Now());
        MatchHelper::HandleArenaSpecials(r.match, r.Now());
        return stad.MonsterStatus;
    };
    EXPECT_EQ(at(10000), MonsterStatus::not_swimming);
    EXPECT_EQ(at(10001), MonsterStatus::swimming);
    const Vec2 ice = stad.IcePos;
    // The swim takes six seconds, and the ice gets its new place halfway through, three seconds
    // after the start. The next swim is due ten seconds after this one ends.
    EXPECT_EQ(at(13001), MonsterStatus::halfway);
    EXPECT_NE(stad.IcePos, ice);
    EXPECT_TRUE(stad.IcePos2.y >= 925 && stad.IcePos2.y <= 1400);
    EXPECT_EQ(at(16001), MonsterStatus::not_swimming);
    EXPECT_DOUBLE_EQ(stad.MonsterSwimsAt, r.Now() + 10000);
}

TEST(Rules, KickOffDirectionsAfterEachKindOfGoal) {
    struct Case {
        BlockTypes lastGoal;
        bool tutorialsDone;
        std::set<int> bases;
    };
    // With the tutorials done, each base stands for 24 whole degrees, so 5 covers 5 to 28 and 330
    // covers 330 to 353. Otherwise the angle is exactly the base. Angles below 180 send the ball
    // towards larger y, the others towards smaller y.
    const Case cases[] = {{BlockTypes::none, true, {5, 150, 185, 330}},
                          {BlockTypes::p1, true, {5, 150}},
                          {BlockTypes::p2, true, {185, 330}},
                          {BlockTypes::none, false, {35, 145}}};
    for (const Case& c : cases) {
        // The hook is static and its lambda refers to this test's data, so it has to be cleared
        // after the loop or later tests would call into a finished scope.
        MatchHelper::AllIngameTutorialsCompleted = [&] { return c.tutorialsDone; };
        MatchData m = fixture::MakeMatch(1);
        m.LastGoal = c.lastGoal;
        std::set<int> seen;
        for (int draw = 0; draw < 400; ++draw) {
            const Vec2 v = MatchHelper::GetBallFirstSpeed(m);
            EXPECT_NEAR(glm::length(v), 400, 0.01f);
            const int angle = Degrees(v);
            const int span = c.tutorialsDone ? 24 : 1;
            const auto base =
                std::find_if(c.bases.begin(), c.bases.end(), [&](int b) { return angle >= b && angle < b + span; });
            EXPECT_NE(base, c.bases.end()) << angle;
            if (base != c.bases.end()) seen.insert(*base);
        }
        // Checking each angle alone would also pass if one base were never drawn. With 400 draws
        // over at most four bases, each should turn up in the set.
        EXPECT_EQ(seen, c.bases);
    }
    MatchHelper::AllIngameTutorialsCompleted = nullptr;
}

TEST(Rules, KickOffShiftsTheClockByTheGoalPause) {
    RunningMatch r;
    MatchData& m = r.match;
    bool used = false;
    MatchHelper::UseBooster(m, static_cast<int>(BoosterTypes::field_shrinker), BlockTypes::p1, used);
    MatchHelper::Block(m, {300, 300}, {420, 300}, LineType::p1block, r.Now(), 100);
    m.PowerBallType = BlockTypes::p1;
    const double endsAt = m.EndsAt;
    const double usedAt = m.ActiveBoosters[0].UsedAt;
    m.Status = GameStatus::kickoff;
    m.GoaledAt = r.Now();
    m.CleanFiredActs();
    // The goal pause lasts 4200 ms, and KickOff moves both the end of the match and the booster's
    // start by that amount, so neither loses playing time. The bar and the power ball do not
    // survive it.
    r.Advance(4200);
    MatchHelper::KickOff(m, nullptr);
    EXPECT_EQ(m.Status, GameStatus::inplay);
    EXPECT_DOUBLE_EQ(m.EndsAt, endsAt + 4200);
    EXPECT_DOUBLE_EQ(m.ActiveBoosters[0].UsedAt, usedAt + 4200);
    EXPECT_EQ(m.BallPosition, Vec2(442, 1196.25f));
    EXPECT_FALSE(m.P1.Block);
    EXPECT_EQ(m.PowerBallType, BlockTypes::none);
    ASSERT_EQ(m.FiredActions.size(), 1u);
    EXPECT_EQ(m.FiredActions[0].Action, FiredAction::powerball_deactivated);
}

TEST(Rules, StrokesBecomeBarsWithinTheSidesHalfAndLimits) {
    struct Case {
        Vec2 start, end;
        LineType type;
        Vec2 barStart, barEnd;
    };
    // The midline is at 797.5, and bars are 120 to 300 long. Clipping comes before the length
    // limits: the second stroke is cut to 97.5 and then lengthened to 120, which takes its end
    // past the midline to 820.
    const Case cases[] = {
        {{-100, 100}, {100, 100}, LineType::p1block, {0, 100}, {120, 100}},       // clipped, then lengthened
        {{300, 700}, {300, 900}, LineType::p1block, {300, 700}, {300, 820}},      // cut at the midline
        {{100, 1000}, {800, 1000}, LineType::p2block, {100, 1000}, {400, 1000}},  // shortened to the longest
        {{600, 1200}, {600, 900}, LineType::p2block, {600, 1200}, {600, 900}},    // as drawn
        // Wholly in the other half: collapsed onto the midline, then laid out at the shortest length from there.
        {{300, 900}, {500, 1000}, LineType::p1block, {95, 797.5f}, {202.33f, 851.17f}},
    };
    for (const Case& c : cases) {
        RunningMatch r;
        MatchHelper::Block(r.match, c.start, c.end, c.type, r.Now(), 100);
        const std::optional<BlockData>& bar = c.type == LineType::p1block ? r.match.P1.Block : r.match.P2.Block;
        ASSERT_TRUE(bar) << c.start.x << "," << c.start.y;
        EXPECT_NEAR(bar->Line->start.x, c.barStart.x, 0.01f);
        EXPECT_NEAR(bar->Line->start.y, c.barStart.y, 0.01f);
        EXPECT_NEAR(bar->Line->end.x, c.barEnd.x, 0.01f);
        EXPECT_NEAR(bar->Line->end.y, c.barEnd.y, 0.01f);
        EXPECT_EQ(bar->Line->lt, c.type);
    }
}

TEST(Rules, BarLengthSetsLifetimeSpeedAndStrokeSetsSpin) {
    RunningMatch r;
    MatchData& m = r.match;
    // The stroke is 100 long and is raised to the shortest bar of 120, which gives the shortest
    // life and the highest speed: 2000 ms and 400. The longest bar, 300, gets 4000 ms and 100
    // further down.
    MatchHelper::Block(m, {100, 300}, {200, 300}, LineType::p1block, r.Now(), 88);
    EXPECT_DOUBLE_EQ(m.P1.Block->TimeoutAt, r.Now() + 2000);
    EXPECT_FLOAT_EQ(m.P1.Block->Speed, 400);
    EXPECT_FLOAT_EQ(m.P1.Block->AngularSpeed, 0.5f);
    // The side already has a bar, so this stroke is ignored and the first bar stays at y 300.
    MatchHelper::Block(m, {100, 200}, {200, 200}, LineType::p1block, r.Now(), 10);
    EXPECT_EQ(m.P1.Block->Line->start.y, 300);

    MatchHelper::Block(m, {100, 1200}, {500, 1200}, LineType::p2block, r.Now(), 200);
    EXPECT_DOUBLE_EQ(m.P2.Block->TimeoutAt, r.Now() + 4000);
    EXPECT_FLOAT_EQ(m.P2.Block->Speed, 100);
    EXPECT_FLOAT_EQ(m.P2.Block->AngularSpeed, 0);

    RunningMatch fixed;
    // With equal limits there is no range to place the length in, and a share of it would be zero
    // divided by zero. The bar must then get the values of the shortest one.
    fixed.match.P1.BlockMinLength = fixed.match.P1.BlockMaxLength = 150;
    MatchHelper::Block(fixed.match, {100, 300}, {400, 300}, LineType::p1block, fixed.Now(), 100);
    ASSERT_TRUE(fixed.match.P1.Block);
    EXPECT_DOUBLE_EQ(fixed.match.P1.Block->TimeoutAt, fixed.Now() + 2000);
    EXPECT_FLOAT_EQ(fixed.match.P1.Block->Speed, 400);
}

}  // namespace
}  // namespace qv
