/*
 * Checks how a running match takes in received position and goal updates. PosData or GoalData
 * parses the JSON first and throws a RecordError on a bad record, so the match is touched only by
 * an update that was read in full. The fixture builds a new match for each test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "model/JsonRead.h"
#include "model/MatchData.h"
#include "model/PosData.h"

namespace qv {
namespace {

// The "%s" is a marker replaced in a copy of the text, not a printf format, so each side gets its
// own record and the template can be used again.
Json MatchJson() {
    const char* player = R"({"id": "%s", "block": "undefined", "bot_config": "undefined", "selected_boosters": [],
                             "skill_levels": [], "last_matches": []})";
    auto side = [&](const char* id) {
        std::string text = player;
        text.replace(text.find("%s"), 2, id);
        return Json::parse(text);
    };
    Json stadium = {{"width", 884}, {"height", 1595}, {"b_radius", 36}};
    for (const char* wall : {"w1", "w2", "w3", "w4", "w5", "w6"})
        stadium[wall] = {{"sx", 0}, {"sy", 0}, {"ex", 1}, {"ey", 0}};
    return {{"h", "host"},
            {"p", 1},
            {"m", {{"id", "m1"}, {"arena", 2}, {"p1", side("a")}, {"p2", side("b")}, {"stad", stadium}}}};
}

class Datagram : public testing::Test {
protected:
    ManualClock clock;
    MatchData match{MatchJson(), "a", GroupParams()};
};

TEST_F(Datagram, APositionUpdateTakesOnlyTheBarsThatOneSideLacks) {
    // Each side starts in the state opposite to the update: P2 has a bar the update lacks, and P1
    // lacks the one it brings. One call thus shows both the adding and the removing.
    match.P2.Block = BlockData({1, 1}, {2, 2}, 0, 1000, 1, LineType::p2block, 1, 0);
    match.P1.PowerBarSize = 0.5f;
    const PosData update(Json::parse(R"({"b_p": {"x": 10, "y": 20}, "b_s": {"x": -3, "y": 4}, "b_st": "incannon",
        "r_s": 90, "pua": 1234, "p1_b": {"b": {"sx": 5, "sy": 5, "ex": 9, "ey": 5}, "ta": 99, "s": 2},
        "p2_b": "undefined", "p2_pbs": 0.25, "facts": [19, -1, 40]})"));
    match.UpdateWithPosData(update);
    EXPECT_EQ(match.BallPosition, Vec2(10, 20));
    EXPECT_EQ(match.BallSpeed, Vec2(-3, 4));
    EXPECT_EQ(match.BallRotationSpeed, 90);
    EXPECT_EQ(match.BallStatus(), BallStatus::incannon);
    EXPECT_EQ(match.PosUpdatedAt, 1234);
    ASSERT_TRUE(match.P1.Block.has_value());
    EXPECT_EQ(match.P1.Block->Line->lt, LineType::p1block);
    EXPECT_EQ(match.P1.Block->Line->end, Vec2(9, 5));
    EXPECT_FALSE(match.P2.Block.has_value()) << "the update has none";
    EXPECT_EQ(match.P1.PowerBarSize, 0) << "absent reads as 0";
    EXPECT_EQ(match.P2.PowerBarSize, 0.25f);
    // Facts are FiredAction numbers. 40 is still accepted and 41, further down, is refused.
    ASSERT_EQ(match.FiredActions.size(), 3u);
    EXPECT_EQ(match.FiredActions[2].Action, FiredAction::powerball_deactivated_by_extinguisher);
    EXPECT_TRUE(match.FiredActions[0].Params().empty());

    const auto localBar = match.P1.Block->Line;
    match.UpdateWithPosData(update);
    // This compares the line objects themselves, so anything holding the local line still refers
    // to the bar in play after a second update.
    EXPECT_EQ(match.P1.Block->Line, localBar) << "a bar on both sides stays the local one";

    EXPECT_THROW(PosData(Json::parse(R"({"facts": [41]})")), RecordError);
}

TEST_F(Datagram, AGoalNamesTheSecondSideForAnyNumberButOne) {
    // The 0 shows that just the number 1 is tested for; anything else counts as the second side.
    for (const auto& [g, scorer] : {std::pair{1, BlockTypes::p1}, {2, BlockTypes::p2}, {0, BlockTypes::p2}}) {
        Json goal = {{"g", g}, {"p1_s", 2}, {"p2_s", 1}, {"pos_d", {{"b_p", {{"x", 442}, {"y", 797}}}, {"pua", 7}}}};
        match.UpdateWithGoalData(GoalData(goal));
        EXPECT_EQ(match.LastGoal, scorer) << g;
    }
    EXPECT_EQ(match.P1.Score, 2);
    EXPECT_EQ(match.P2.Score, 1);
    EXPECT_EQ(match.BallPosition, Vec2(442, 797));
    EXPECT_EQ(match.PosUpdatedAt, 7);
    // A goal without its position record "pos_d" is refused.
    EXPECT_THROW(GoalData(Json::parse(R"({"g": 1})")), RecordError);
}

}  // namespace
}  // namespace qv
