/*
 * Checks what boosters change in a match, when their effects end, and how a bar alters the ball
 * that hits it. Boosters go through MatchHelper::UseBooster, which may refuse, and end in
 * MatchHelper::TimeoutBoosters once a test has moved the clock. Their effects are spread over the
 * match, its stadium lines and the state shared by GamePhysics, so the tests look at all three.
 * Bar reactions skip the movement step: a contact is built by hand and passed straight to the
 * physics.
 */
#include <gtest/gtest.h>

#include "sim/GamePhysics.h"
#include "tests/sim/RunningMatch.h"

namespace qv {
namespace {

using fixture::RunningMatch;

// UseBooster takes a plain id and reports through an out parameter; this turns both into one call
// that returns whether the booster was accepted.
bool Use(RunningMatch& r, BoosterTypes type, BlockTypes side) {
    bool used = false;
    MatchHelper::UseBooster(r.match, static_cast<int>(type), side, used);
    return used;
}

TEST(Boosters, RefusedWhileSilencedOrOutOfPlay) {
    RunningMatch r(1, {}, {4, 9, 9});
    ASSERT_TRUE(Use(r, BoosterTypes::silence, BlockTypes::p2));
    r.match.CleanFiredActs();
    EXPECT_FALSE(Use(r, BoosterTypes::extra_time, BlockTypes::p1));
    // A refusal must leave no trace: no event is queued and the booster stays in its slot.
    EXPECT_TRUE(r.match.FiredActions.empty());
    EXPECT_EQ(r.match.P1.SelectedBoosters[0], 4);

    RunningMatch paused(1, {}, {4, 9, 9});
    paused.match.Status = GameStatus::kickoff;
    EXPECT_FALSE(Use(paused, BoosterTypes::extra_time, BlockTypes::p1));
    paused.match.Status = GameStatus::inplay;
    EXPECT_TRUE(Use(paused, BoosterTypes::double_goal, BlockTypes::p1));
    // Using id 9 clears both slots that hold it to -1 but lists it just once as used.
    EXPECT_EQ(paused.match.P1.SelectedBoosters, (std::vector<int>{4, -1, -1}));
    EXPECT_EQ(paused.match.P1.UsedBoosters, std::vector<int>{9});
}

TEST(Boosters, ConditionalBoostersQueueTheirEventEvenWhenRefused) {
    RunningMatch r(1, {}, {14, 15});
    EXPECT_FALSE(Use(r, BoosterTypes::block_freeze, BlockTypes::p1));
    // The event is queued although the booster was refused, so it alone does not tell that a
    // booster took effect. The slot still holds it.
    EXPECT_TRUE(r.Queued(FiredAction::block_freeze_activated));
    EXPECT_EQ(r.match.P1.SelectedBoosters[0], 14);
    r.match.PowerBallType = BlockTypes::p1;
    EXPECT_FALSE(Use(r, BoosterTypes::power_extinguisher, BlockTypes::p1));
    // Drops the events of the refused attempts, so that the two counted below belong to the
    // accepted one.
    r.match.CleanFiredActs();
    r.match.PowerBallType = BlockTypes::p2;
    EXPECT_TRUE(Use(r, BoosterTypes::power_extinguisher, BlockTypes::p1));
    ASSERT_EQ(r.match.FiredActions.size(), 2u);
    // The accepted use comes first and carries the user's side; the end of the power ball follows
    // and carries the side that owned it.
    EXPECT_EQ(r.match.FiredActions[0].Action, FiredAction::none);
    EXPECT_EQ(r.match.FiredActions[0].Side(0), BlockTypes::p1);
    EXPECT_EQ(r.match.FiredActions[1].Action, FiredAction::powerball_deactivated_by_extinguisher);
    EXPECT_EQ(r.match.FiredActions[1].Side(0), BlockTypes::p2);
    EXPECT_EQ(r.match.PowerBallType, BlockTypes::none);
    EXPECT_TRUE(r.match.ActiveBoosters.empty());
}

TEST(Boosters, GoalGapsResizeAndRestoreWithTheShield) {
    RunningMatch r;
    const StadiumData& stad = r.match.Stad;
    ASSERT_TRUE(Use(r, BoosterTypes::shield, BlockTypes::p1));
    ASSERT_TRUE(Use(r, BoosterTypes::goal_shrink, BlockTypes::p1));
    // The gap of 357 between the posts shrinks by a sixth, 59.5, at each end: 263.5 becomes 323
    // and 620.5 becomes 561. Shrinking acts on the user's own goal, enlarging on the opponent's.
    EXPECT_FLOAT_EQ(stad.Wall3->end.x, 323);
    EXPECT_FLOAT_EQ(stad.Wall4->start.x, 561);
    // The shield was raised before the goal shrank, so its line has to follow the moved wall end.
    EXPECT_EQ(GamePhysics::State().P1Shield->Ln->start, stad.Wall3->end);
    ASSERT_TRUE(Use(r, BoosterTypes::goal_enlarge, BlockTypes::p1));
    // Enlarging moves each post by a quarter of the gap, 89.25.
    EXPECT_FLOAT_EQ(stad.Wall5->end.x, 174.25f);
    EXPECT_FLOAT_EQ(stad.Wall6->start.x, 709.75f);
    // The shield is gone after 5001 ms, while the goal sizes are checked for their return at 10001
    // ms.
    r.Advance(5001);
    MatchHelper::TimeoutBoosters(r.match, r.Now(), false);
    EXPECT_FALSE(GamePhysics::State().P1Shield);
    EXPECT_TRUE(r.Queued(FiredAction::shield_deactivated));
    r.Advance(5000);
    MatchHelper::TimeoutBoosters(r.match, r.Now(), false);
    EXPECT_FLOAT_EQ(stad.Wall3->end.x, 263.5f);
    EXPECT_FLOAT_EQ(stad.Wall6->start.x, 620.5f);
    EXPECT_TRUE(r.match.ActiveBoosters.empty());
}

TEST(Boosters, FieldShrinkerExtraTimeAndGoalEndings) {
    RunningMatch r;
    MatchData& m = r.match;
    ASSERT_TRUE(Use(r, BoosterTypes::field_shrinker, BlockTypes::p2));
    // The midline moves from half of 1595 to a quarter, taking ground from the first player.
    EXPECT_FLOAT_EQ(m.Stad.MidlineY, 398.75f);
    const double endsAt = m.EndsAt;
    ASSERT_TRUE(Use(r, BoosterTypes::extra_time, BlockTypes::p1));
    EXPECT_DOUBLE_EQ(m.EndsAt, endsAt + 15000);
    ASSERT_TRUE(Use(r, BoosterTypes::double_goal, BlockTypes::p1));
    ASSERT_TRUE(Use(r, BoosterTypes::invisibility, BlockTypes::p2));
    // Four boosters were used but three are listed: extra_time works at once and has nothing to
    // end later.
    EXPECT_EQ(m.ActiveBoosters.size(), 3u);
    r.Advance(3000);
    // The last argument marks a goal. It ends double_goal and invisibility here, while
    // field_shrinker runs on to its own timeout.
    MatchHelper::TimeoutBoosters(m, r.Now(), true);
    ASSERT_EQ(m.ActiveBoosters.size(), 1u);
    EXPECT_EQ(m.ActiveBoosters[0].BT, BoosterTypes::field_shrinker);
    r.Advance(7001);
    MatchHelper::TimeoutBoosters(m, r.Now(), false);
    EXPECT_FLOAT_EQ(m.Stad.MidlineY, 797.5f);
    EXPECT_TRUE(r.Queued(FiredAction::field_shrinker_deactivated));
}

TEST(Boosters, FirstPlayersShrinkerMovesTheMidlineWithARemark) {
    RunningMatch r;
    ASSERT_TRUE(Use(r, BoosterTypes::field_shrinker, BlockTypes::p1));
    EXPECT_FLOAT_EQ(r.match.Stad.MidlineY, 1196.25f);
    EXPECT_EQ(r.match.NarAction, NarratorAction::move_mid_line);
}

TEST(Boosters, AimAndCannonPrepareTheirShots) {
    RunningMatch r;
    ASSERT_TRUE(Use(r, BoosterTypes::aim, BlockTypes::p1));
    // The target is level with the middle of the far goal and 72 behind its line, twice the ball's
    // radius.
    EXPECT_EQ(r.match.Stad.P1AimLocation, Vec2(442, 1667));
    ASSERT_TRUE(Use(r, BoosterTypes::cannon, BlockTypes::p2));
    // Read before mud is used, because a later booster may become the last entry.
    EXPECT_EQ(r.match.ActiveBoosters.back().Count, 3);
    EXPECT_TRUE(Use(r, BoosterTypes::mud, BlockTypes::p2));
    EXPECT_TRUE(GamePhysics::State().P2MudArea);
    EXPECT_EQ(GamePhysics::State().P2MudAreaLimits.size(), 4u);
    // An id without a booster is listed without effect.
    EXPECT_TRUE(Use(r, static_cast<BoosterTypes>(19), BlockTypes::p2));
    EXPECT_EQ(r.match.FiredActions.back().Action, FiredAction::none);
    EXPECT_EQ(static_cast<int>(r.match.ActiveBoosters.back().BT), 19);
}

// The reaction of a bar that the ball has just bounced off.
struct BarHit : RunningMatch {
    // The bar lies at y 300 and the ball at 336, one radius away and already leaving at 900. The
    // end of the match is set 60 s ahead, clear of the late phase in which a level player gets
    // help.
    BarHit() {
        MatchHelper::Block(match, {342, 300}, {542, 300}, LineType::p1block, Now(), 100);
        Ball({442, 336}, {0, 900});
        contact.LineType = LineType::p1block;
        contact.PosOnLine = 0.5f;
        contact.Line = Line({342, 300}, {542, 300});
        match.EndsAt = Now() + 60000;
    }
    void Hit() { GamePhysics::BallCollidedBlock(match, contact, Now()); }
    // Open to the tests, which change single values such as PosOnLine before calling Hit.
    QVCollision contact;
};

TEST(Boosters, FullPowerBarFiresOnlyAfterAPause) {
    BarHit hit;
    PlayerData& p1 = hit.match.P1;
    p1.PowerBarSize = 1;
    // A full bar does not fire 150 ms after the last change of ball speed and keeps its charge.
    // After 300 ms it fires and is emptied.
    hit.match.LastBallSpeedChangedAt = hit.Now() - 150;
    hit.Hit();
    EXPECT_EQ(hit.match.PowerBallType, BlockTypes::none);
    EXPECT_EQ(p1.PowerBarSize, 1);
    hit.match.LastBallSpeedChangedAt = hit.Now() - 300;
    hit.Hit();
    EXPECT_EQ(hit.match.PowerBallType, BlockTypes::p1);
    EXPECT_EQ(p1.PowerBarSize, 0);
    EXPECT_DOUBLE_EQ(hit.match.PowerBallEndsAt, hit.Now() + 4000);
}

TEST(Boosters, ChargeAndPushFollowTheBarsSpeed) {
    // A bar speed of 100 charges 0.04 and one of 400 charges 0.10. The bar's speed is also added
    // to the ball's 900, giving 1000 and 1300.
    for (const auto& [speed, charge] : {std::pair{100.0f, 0.04f}, {400.0f, 0.10f}}) {
        BarHit hit;
        hit.match.P1.Block->Speed = speed;
        hit.Hit();
        EXPECT_NEAR(hit.match.P1.PowerBarSize, charge, 1e-6f);
        EXPECT_NEAR(glm::length(hit.match.BallSpeed), 900 + speed, 0.05f);
        EXPECT_EQ(hit.match.LastBlockCollision, BlockTypes::p1);
        EXPECT_TRUE(hit.match.P1.Block->InContact);
        ASSERT_TRUE(hit.Queued(FiredAction::ball_hit_block));
        EXPECT_EQ(hit.match.FiredActions.back().Point(1), Vec2(442, 300));
    }
    BarHit end;
    end.match.P1.Block->Speed = 0;
    // A position above 1 lies past the end of the bar. With the bar at rest, that end alone adds
    // 400: 900 becomes 1300.
    end.contact.PosOnLine = 1.2f;
    end.Hit();
    EXPECT_NEAR(glm::length(end.match.BallSpeed), 1300, 0.05f);
}

TEST(Boosters, SpinComesFromAFreshBarAndAQuickStroke) {
    struct Case {
        double sinceBarMs;
        float angularSpeed, spin;
    };
    // A turning bar 40 ms old gives the full 720 and one of 90 ms gives 630. At 200 ms, or without
    // any turning, there is no spin.
    for (const Case c : {Case{40, 1, 720}, Case{90, 1, 630}, Case{40, 0, 0}, Case{200, 1, 0}}) {
        BarHit hit;
        BlockData& bar = *hit.match.P1.Block;
        bar.CreatedAt = hit.Now() - c.sinceBarMs;
        bar.AngularSpeed = c.angularSpeed;
        hit.match.BallSpeed = {0, 1000};
        GamePhysics::CalculateBallRotationSpeed(hit.match, hit.match.P1, hit.contact, hit.Now());
        EXPECT_NEAR(hit.match.BallRotationSpeed, c.spin, 0.01f) << c.sinceBarMs;
    }
    BarHit shortest;
    // A bar of minimum length gives no spin, even when it is fresh and turning.
    shortest.match.P1.Block->Length = shortest.match.P1.BlockMinLength;
    shortest.match.P1.Block->CreatedAt = shortest.Now() - 40;
    shortest.match.P1.Block->AngularSpeed = 1;
    GamePhysics::CalculateBallRotationSpeed(shortest.match, shortest.match.P1, shortest.contact, shortest.Now());
    EXPECT_EQ(shortest.match.BallRotationSpeed, 0);
}

TEST(Boosters, LevelPlayerGetsHelpIntoTheGoalLate) {
    struct Case {
        int p1Score;
        double leftMs;
        float missBy;
        bool helped;
    };
    for (const Case c :
         {Case{0, 20000, 60, true}, Case{1, 20000, 60, false}, Case{0, 40000, 60, false}, Case{0, 20000, 300, false}}) {
        BarHit hit;
        MatchData& m = hit.match;
        m.P1.Score = c.p1Score;
        m.EndsAt = hit.Now() + c.leftMs;
        // A resting bar adds no push and an old one no spin, so a change in the ball's x speed can
        // come only from the help.
        m.P1.Block->Speed = 0;
        m.P1.Block->CreatedAt = hit.Now() - 10000;
        // A straight ball that would cross the far goal line `missBy` left of the left post in 1 s.
        hit.Ball({263.5f - c.missBy - 100, 795}, {100, 800});
        hit.Hit();
        const float gained = m.BallSpeed.x - 100;
        if (c.helped) {
            // Unaided, the ball crosses the line at x 203.5, 60 short of the post. A gain of 77 to
            // 115 over the 1 s flight brings it 17 to 55 inside the post.
            EXPECT_TRUE(gained > 77 && gained < 115) << gained;
        } else {
            EXPECT_NEAR(gained, 0, 1e-3f) << c.p1Score << " " << c.leftMs << " " << c.missBy;
        }
        EXPECT_EQ(m.BallRotationSpeed, 0);
    }
}

}  // namespace
}  // namespace qv
