/*
 * Plays matches against the server as a client would: pre_match takes the fee and gives out the
 * match record with its id, and post_match reports the score under that id and is paid once.
 * Report builds the report, and Play joins both calls for tests that only need the outcome. The
 * answers are compared with the stored player, whose coins, trophies, boosters and missions the
 * server reckons itself.
 */
#include "tests/server/ServerFixture.h"

namespace qv::server::test {
namespace {

using MatchTest = ServerTest;

// The caller is player 1, so mine goes to p1s. progress and used default to empty arrays for tests
// that are about the score, and the opponent is reported without boosters.
Json Report(const std::string& mid, int mine, int theirs, Json progress = Json::array(), Json used = Json::array()) {
    return {{"mid", mid},
            {"p1s", mine},
            {"p2s", theirs},
            {"curved_hit_count", 0},
            {"curved_goal_count", 0},
            {"speed_up_count", 0},
            {"emote_count", 0},
            {"own_goal", 0},
            {"mis_progress", progress},
            {"p1_used_boosters", used},
            {"p2_used_boosters", Json::array()}};
}

/// Plays one match in `arena` with the given score and returns the post-match answer's data.
Json Play(WsClient& ws, int arena, int mine, int theirs) {
    const Json pre = Ok(ws.Call("pre_match", {{"arena", arena}}));
    return Ok(ws.Call("post_match", Report(pre["match"]["m"]["id"], mine, theirs)));
}

TEST_F(MatchTest, PreMatchTakesTheFeeAndHandsOutAFullMatchRecord) {
    const Account account = Seed([](Player& p) {
        p.coin = 1000;
        // Enough trophies for arena 2, whose fee of 100 turns 1000 coins into 900.
        p.trophy = p.bestTrophy = 120;
    });
    auto ws = Login(account);
    const Json d = Ok(ws->Call("pre_match", {{"arena", 2}}));
    EXPECT_EQ(d["pm_data"]["coin"], 900);
    const Json& m = d["match"]["m"];
    EXPECT_EQ(m["arena"], 2);
    EXPECT_EQ(m["p1"]["id"], account.uid);
    // Only the opponent has a bot_config; for the player the text "undefined" fills the place.
    EXPECT_EQ(m["p1"]["bot_config"], "undefined");
    EXPECT_EQ(m["p1"]["block"], "undefined");
    ASSERT_TRUE(m["p2"]["bot_config"].is_object());
    for (const char* key :
         {"can_target", "draw_speed", "hand_precision", "like_curve", "like_speed", "response_time"}) {
        EXPECT_GE(m["p2"]["bot_config"][key], 0.0) << key;
        EXPECT_LE(m["p2"]["bot_config"][key], 1.0) << key;
    }
    std::vector<std::string> order;
    for (const Json& skill : m["p1"]["skill_levels"]) order.push_back(skill["skill_type"]);
    EXPECT_EQ(order, (std::vector<std::string>{"speed", "curve", "length", "power", "time"}));
    EXPECT_EQ(m["p1"]["min_block_time"], 700);
    EXPECT_EQ(m["p1"]["ball_max_speed"], 1500);
    EXPECT_EQ(m["stad"]["w3"]["ex"], 263.5);
    EXPECT_EQ(m["stad"]["w4"]["sx"], 620.5);
    EXPECT_EQ(m["stad"]["obstacles"].size(), 2u);  // sub-arena 2
    // The match counts from its start; no result has been reported here.
    EXPECT_EQ(Stored(account).totalMatch, 1);
}

TEST_F(MatchTest, ObstaclesStandOnlyInTheSecondAndThirdSubArenas) {
    const Account account = Seed([](Player& p) { p.coin = 100000, p.trophy = p.bestTrophy = 5000; });
    auto ws = Login(account);
    for (int arena = 1; arena <= 9; ++arena) {
        const Json m = Ok(ws->Call("pre_match", {{"arena", arena}}))["match"]["m"];
        // The remainder is 1 for arenas 1, 4 and 7, which must be empty; 2, 3, 5, 6, 8 and 9 must
        // have obstacles.
        EXPECT_EQ(m["stad"]["obstacles"].empty(), arena % 3 == 1) << arena;
    }
}

TEST_F(MatchTest, TheFeeAndTheArenaAreChecked) {
    const Account account = Seed([](Player& p) { p.coin = 30; });
    auto ws = Login(account);
    EXPECT_EQ(ws->Call("pre_match", {{"arena", 1}})["e"], "not_enough_coin");
    // 30 coins would not pay the fee here either, so this error shows that the lock is checked
    // before the fee.
    EXPECT_EQ(ws->Call("pre_match", {{"arena", 2}})["e"], "arena_locked");
    EXPECT_EQ(ws->Call("pre_match", {{"arena", 42}})["e"], "not_found");
    EXPECT_EQ(Stored(account).coin, 30);
    // A player who cannot pay the first fee is always offered the video.
    const Json profile = Ok(ws->Call("my_profile"));
    ASSERT_TRUE(profile["video_promo"].is_object());
    const Json claimed = Ok(ws->Call("claim_video_promo"));
    EXPECT_EQ(claimed["coin"], 130);
    EXPECT_EQ(claimed.value("delta_coin", 0), 100);
    EXPECT_EQ(ws->Call("claim_video_promo")["e"], "not_available");
    EXPECT_EQ(Ok(ws->Call("my_profile"))["video_promo"], "undefined");
}

TEST_F(MatchTest, ResultsPayAsTheyShouldAndOnlyOnce) {
    const Account account = Seed([](Player& p) { p.coin = 1000, p.trophy = p.bestTrophy = 5; });
    auto ws = Login(account);
    struct Case {
        int mine, theirs, wcoin, code;
    };
    // A win, a draw and a loss. The coins run 1000 - 50 + 100 + 15 = 1065, then 1065 - 50 + 50 +
    // 10 = 1075, then 1075 - 50 = 1025.
    for (const Case& c : {Case{3, 1, 100, 1}, Case{2, 2, 50, 0}, Case{0, 4, 0, 2}}) {
        // Read before pre_match, which already takes the fee of 50.
        const int coinBefore = Stored(account).coin;
        const int trophyBefore = Stored(account).trophy;
        const Json pre = Ok(ws->Call("pre_match", {{"arena", 1}}));
        const Json d = Ok(ws->Call("post_match", Report(pre["match"]["m"]["id"], c.mine, c.theirs)));
        const Json& pm = d["pm_data"];
        EXPECT_EQ(pm["wcoin"], c.wcoin) << c.mine;
        EXPECT_EQ(pm["gcoin"], 5 * c.mine);
        EXPECT_EQ(pm["dtrophy"] > 0, c.code == 1);
        const Player after = Stored(account);
        EXPECT_EQ(after.coin, coinBefore - 50 + c.wcoin + 5 * c.mine);
        // dtrophy must be the change really applied, so a loss that stops at 0 may not report more
        // than was taken.
        EXPECT_EQ(after.trophy, trophyBefore + pm["dtrophy"].get<int>());
        EXPECT_GE(after.trophy, 0);
        EXPECT_EQ(after.lastMatches.back(), c.code);
        // The first report closed the match, so even a better score under the same id is refused.
        EXPECT_EQ(ws->Call("post_match", Report(pre["match"]["m"]["id"], 9, 0))["e"], "match_not_found");
    }
    EXPECT_EQ(ws->Call("post_match", Report("made-up", 9, 0))["e"], "match_not_found");
}

TEST_F(MatchTest, ANewcomerReachesTheSecondArenaWithinFiveWinsAndGetsItsOffer) {
    const Account account = Register("Rookie", "device-r");
    auto ws = Login(account);
    int wins = 0;
    Json offer;
    // The bound of 10 ends the loop if trophies stop growing; the real limit of 5 is checked
    // afterwards.
    while (Stored(account).bestTrophy < 100 && wins < 10) {
        const Json pm = Play(*ws, 1, 3, 0)["pm_data"];
        // campaign is not an object after every match, so the latest offer is kept across the
        // wins.
        if (pm["campaign"].is_object()) offer = pm["campaign"];
        ++wins;
    }
    EXPECT_LE(wins, 5);
    ASSERT_TRUE(offer.is_object());
    EXPECT_EQ(offer["offer"], true);
    Ok(ws->Call("pre_match", {{"arena", 2}}));
}

TEST_F(MatchTest, LastMatchesKeepFiveAndTrophiesNeverGoBelowZero) {
    const Account account = Seed([](Player& p) { p.coin = 10000; });
    auto ws = Login(account);
    for (int i = 0; i < 7; ++i) Play(*ws, 1, 0, 1);
    // One more match is opened just to read the player's record: of seven losses, coded 2, the
    // last five remain.
    const Json m = Ok(ws->Call("pre_match", {{"arena", 1}}))["match"]["m"];
    EXPECT_EQ(m["p1"]["last_matches"], Json::array({2, 2, 2, 2, 2}));
    EXPECT_EQ(Stored(account).trophy, 0);
}

TEST_F(MatchTest, AUsedBoosterCountsOnceAndTheTutorialsUnownedCannonIsAccepted) {
    const Account account = Seed([](Player& p) {
        p.coin = 1000;
        p.AddItem(7, 2);
        p.selectedBoosters = {7, -1};
    });
    auto ws = Login(account);
    EXPECT_EQ(ws->Call("use_booster", {{"bid", 7}})["e"], "no_match");
    const Json pre = Ok(ws->Call("pre_match", {{"arena", 1}}));
    EXPECT_EQ(pre["match"]["m"]["p1"]["selected_boosters"], Json::array({7, -1}));
    EXPECT_EQ(Ok(ws->Call("use_booster", {{"bid", 7}}))["selected_boosters"], Json::array({7, -1}));
    // The second use takes the last of the two pieces and so empties the slot.
    EXPECT_EQ(Ok(ws->Call("use_booster", {{"bid", 7}}))["selected_boosters"], Json::array({-1, -1}));
    EXPECT_EQ(ws->Call("use_booster", {{"bid", 7}})["e"], "not_selected");
    // Both uses of 7 are reported again although use_booster has counted them, and 3 was not
    // owned; the report is still accepted and both counts stay at 0.
    const Json post = Ok(ws->Call("post_match", Report(pre["match"]["m"]["id"], 1, 0, Json::array(), {7, 7, 3})));
    EXPECT_EQ(post["pm_data"]["selected_boosters"], Json::array({-1, -1}));
    EXPECT_EQ(Stored(account).Count(7), 0);
    EXPECT_EQ(Stored(account).Count(3), 0);
}

TEST_F(MatchTest, MissionProgressComesBackAsTotalsAndTrophiesAreCountedByTheServer) {
    // Templates 0, 1 and 6 of the catalogue count won matches, goals and won trophies.
    const Account account = Seed([this](Player& p) {
        p.coin = 1000;
        // Mission id, template, progress and target: 2 wins, 10 goals and 40 trophies to reach.
        p.missions = {{1, 0, 0, 2, false}, {2, 1, 0, 10, false}, {3, 6, 0, 40, false}};
        p.missionsExpireAt = now + 3600;
    });
    auto ws = Login(account);
    // The reported 99 trophies must have no effect: the check below expects the sum of the
    // server's own dtrophy.
    const Json progress = {{{"type", "win_match"}, {"delta", 1}},
                           {{"type", "goal"}, {"delta", 3}},
                           {{"type", "won_trophy"}, {"delta", 99}}};
    int trophies = 0;
    for (int round = 1; round <= 2; ++round) {
        const Json pre = Ok(ws->Call("pre_match", {{"arena", 1}}));
        const Json d = Ok(ws->Call("post_match", Report(pre["match"]["m"]["id"], 3, 0, progress)));
        trophies += d["pm_data"]["dtrophy"].get<int>();
        std::map<int, int> totals;
        for (const Json& done : d["missions_comp"]) totals[done["id"]] = done["completed"];
        // Totals, not steps: after round 2, with 3 goals in each, mission 2 stands at 6, while
        // mission 3 stops at its target of 40.
        EXPECT_EQ(totals, (std::map<int, int>{{1, round}, {2, 3 * round}, {3, std::min(40, trophies)}}));
    }
    // The inner pre_match runs first and supplies the id. Goals go from 6 to 9 of 10, so that
    // mission can still move.
    const Json again = Ok(
        ws->Call("post_match", Report(Ok(ws->Call("pre_match", {{"arena", 1}}))["match"]["m"]["id"], 3, 0, progress)));
    EXPECT_EQ(again["missions_comp"].size(), 1u);  // only the goals: the others are full
}

}  // namespace
}  // namespace qv::server::test
