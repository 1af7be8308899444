/*
 * Checks the three ranked lists of a league answer: the top 50 and the friends, ordered by
 * trophies, and the player's own group, ordered by coins gained. The fixture reads one active
 * answer afresh for each test, and the tests then change a player and look at the new order.
 * Positions shift with every re-ranking, so indexes in the expectations refer to the order at that
 * moment.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/JsonRead.h"
#include "model/LeagueData.h"

namespace qv {
namespace {

std::vector<std::string> Ids(const std::vector<LeagueUser>& users) {
    std::vector<std::string> ids;
    for (const auto& user : users) ids.push_back(user.UId);
    return ids;
}

// Player "me" is in all three lists and ties with "a" on trophies and with "x" on coins, which the
// tie and overtaking tests depend on.
const char* const activeText = R"({
    "top_50": [{"uid": "a", "trophy": 10}, {"uid": "b", "trophy": 30}, {"uid": "me", "trophy": 10}],
    "friends": [{"uid": "f", "trophy": 5}, {"uid": "me", "trophy": 10}],
    "league": {"status": "active", "time": 1000, "league": 3, "league_index": 2, "promotion": 20,
               "relegation": 10, "rewards": [{"range": [1, 1], "box_id": 9}],
               "data": [{"uid": "x", "delta_coin": 40}, {"uid": "y", "delta_coin": 55, "rank": 2},
                        {"uid": "me", "delta_coin": 40, "selected_bar": 24, "league": 3}]}})";

class League : public testing::Test {
protected:
    // The 30 is the current time. The answer gives the time left, so the reset falls at 30 + 1000
    // = 1030.
    LeagueData league{Json::parse(activeText), 30};
};

TEST_F(League, ReadsAndRanksEachList) {
    EXPECT_EQ(Ids(league.Top50), (std::vector<std::string>{"b", "a", "me"})) << "ties keep the server's order";
    EXPECT_EQ(Ids(league.Friends), (std::vector<std::string>{"me", "f"}));
    const auto& group = league.UserLeague;
    EXPECT_TRUE(group.IsActive());
    EXPECT_DOUBLE_EQ(group.ResetTime, 1030);
    EXPECT_EQ(group.Promotion, 20);
    EXPECT_EQ(Ids(group.Data), (std::vector<std::string>{"y", "x", "me"}));
    EXPECT_EQ(group.Data[0].Rank, 2);
    EXPECT_EQ(group.Data[1].Rank, -1);
    EXPECT_EQ(group.Data[1].SelectedBar, 1);
    EXPECT_EQ(group.Data[2].SelectedBar, 24);
    ASSERT_EQ(group.Rewards.size(), 1u);
    EXPECT_EQ(group.Rewards[0].BoxId, 9);
}

// Zero and negative numbers count as not given: the rank becomes -1, the bar 1, and the coins and
// league 0.
TEST_F(League, MembersWithoutPositiveValuesTakeDefaults) {
    const Json json = Json::parse(R"({"uid": "z", "delta_coin": -5, "rank": 0, "league": -1, "selected_bar": 0})");
    const LeagueUser user{JsonReader(json)};
    EXPECT_EQ(user.DeltaCoin, 0);
    EXPECT_EQ(user.Rank, -1);
    EXPECT_EQ(user.League, 0);
    EXPECT_EQ(user.SelectedBar, 1);
}

// The answer still carries members and rewards, but a passive status makes the reader drop them
// and keep just the reset time. The calls at the end must do nothing on the empty group.
TEST_F(League, APassiveStandingKeepsNoGroup) {
    Json passive = Json::parse(activeText);
    passive["league"]["status"] = "passive";
    LeagueData data(passive, 0);
    auto& group = data.UserLeague;
    EXPECT_EQ(group.Status, QVConstants::LeaderboardStatus::passive);
    EXPECT_DOUBLE_EQ(group.ResetTime, 1000);
    EXPECT_TRUE(group.Data.empty());
    EXPECT_TRUE(group.Rewards.empty());
    EXPECT_EQ(group.League + group.Promotion + group.Relegation + group.LeagueIndex, 0);
    group.IncDeltaCoin("me", 50);
    EXPECT_FALSE(group.IsRankIncreased("me", 50));
}

// A rise needs strictly more coins than the member above. With 40 coins, x reaches 55 with 15 more
// and only draws level with y, while 16 gives 56 and passes. The question does not apply the gain,
// so the calls do not influence each other.
TEST_F(League, RankRiseNeedsMoreThanDrawingLevel) {
    auto& group = league.UserLeague;
    EXPECT_FALSE(group.IsRankIncreased("me", 0)) << "x above has the same coins";
    EXPECT_TRUE(group.IsRankIncreased("me", 1));
    EXPECT_FALSE(group.IsRankIncreased("x", 15));
    EXPECT_TRUE(group.IsRankIncreased("x", 16));
    EXPECT_FALSE(group.IsRankIncreased("y", 100)) << "already first";
    EXPECT_FALSE(group.IsRankIncreased("nobody", 100));
}

TEST_F(League, GainsReRankTheGroup) {
    auto& group = league.UserLeague;
    group.IncDeltaCoin("me", 0);
    // Gains of zero or less are ignored, so "me" stays at 40 until the 20 lifts it to 60, above
    // y's 55.
    group.IncDeltaCoin("me", -5);
    EXPECT_EQ(group.Data[2].DeltaCoin, 40);
    group.IncDeltaCoin("me", 20);
    EXPECT_EQ(Ids(group.Data), (std::vector<std::string>{"me", "y", "x"}));
    EXPECT_EQ(group.Data[0].DeltaCoin, 60);
}

TEST_F(League, TrophiesAndBarsOfOnePlayer) {
    // The trophy count is set, not added: 10 becomes 50. A list that lacks the player is left as
    // it is, and nobody is added to it.
    league.UpdateTrophy("me", 50);
    EXPECT_EQ(Ids(league.Top50), (std::vector<std::string>{"me", "b", "a"}));
    EXPECT_EQ(league.Friends[0].Trophy, 50);
    league.UpdateTrophy("f", 99);
    EXPECT_EQ(Ids(league.Top50), (std::vector<std::string>{"me", "b", "a"})) << "only the friends hold f";
    EXPECT_EQ(Ids(league.Friends), (std::vector<std::string>{"f", "me"}));

    league.UpdateSelectedBar("me", 30);
    EXPECT_EQ(league.Top50[0].SelectedBar, 30);
    EXPECT_EQ(league.Friends[1].SelectedBar, 30);
    EXPECT_EQ(league.UserLeague.Data[2].SelectedBar, 30);

    // The answer replaces the whole friends list instead of merging into it, and the new list is
    // ranked at once.
    league.UpdateWithSyncFbFriendsRes(Json::parse(R"({"friends": [{"uid": "p", "trophy": 1}, {"uid": "q",
        "trophy": 4}]})"));
    EXPECT_EQ(Ids(league.Friends), (std::vector<std::string>{"q", "p"}));
}

}  // namespace
}  // namespace qv
