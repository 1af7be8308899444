/*
 * Follows what a player may do once per day or period: missions, daily bonus, free gift,
 * announcements and nickname changes. Each test seeds or registers an account, logs in over a
 * socket and, where time matters, moves the server's clock with Advance; 86400 is one day in
 * seconds. Refused calls are recognised by their error "e", while accepted ones are unwrapped by
 * Ok. Claims change stored state, so the order of calls within a test matters.
 */
#include "tests/server/ServerFixture.h"

namespace qv::server::test {
namespace {

using DailyTest = ServerTest;

TEST_F(DailyTest, MissionsOneAndTwoAreAlwaysStandardAndANewDayBringsNewOnes) {
    const Account account = Seed();
    for (int day = 0; day < 6; ++day) {
        const Json missions = Ok(Login(account)->Call("my_profile"))["missions"];
        ASSERT_EQ(missions["data"].size(), 3u);
        std::set<std::string> types;
        for (size_t i = 0; i < 3; ++i) {
            const Json& mission = missions["data"][i];
            EXPECT_EQ(mission["mid"], i + 1);
            // The third mission may be of another kind, so its base type is left open.
            if (i < 2) {
                EXPECT_EQ(mission["base_type"], "standart");
            }
            // The target has to appear as digits in the text, so a target of 3 needs a "3" in the
            // description.
            EXPECT_TRUE(mission["desc"].get<std::string>().find(std::to_string(mission["target"].get<int>())) !=
                        std::string::npos);
            types.insert(mission["type"]);
        }
        EXPECT_EQ(types.size(), 3u);
        EXPECT_GT(missions["expires_at"], now.load());
        Advance(86400);
    }
}

TEST_F(DailyTest, ACompletedMissionIsClaimedOnceAndASkipCostsGems) {
    // Template 3 rewards a box, template 0 coins.
    const Account account = Seed([this](Player& p) {
        // The numbers are mission id, template, progress and target: mission 1 stands at 2 of 2
        // and can be claimed, mission 2 at 1 of 3, mission 3 at 0 of 2.
        p.missions = {{1, 3, 2, 2, false}, {2, 0, 1, 3, false}, {3, 13, 0, 2, false}};
        // An hour ahead, so the seeded missions are still valid when they are claimed.
        p.missionsExpireAt = now + 3600;
        p.gem = 15;
    });
    auto ws = Login(account);
    const Json claimed = Ok(ws->Call("claim_mission", {{"mid", 1}}));
    EXPECT_EQ(claimed["mid"], 1);
    EXPECT_EQ(claimed["rewards"]["box_id"], 2);
    EXPECT_FALSE(claimed["rewards"]["rewards"].empty());
    EXPECT_EQ(ws->Call("claim_mission", {{"mid", 1}})["e"], "already_claimed");
    EXPECT_EQ(ws->Call("claim_mission", {{"mid", 2}})["e"], "not_completed");
    EXPECT_EQ(ws->Call("claim_mission", {{"mid", 9}})["e"], "not_found");
    EXPECT_EQ(Stored(account).FindMission(3)->completed, 1);  // "complete missions" counted the claim
    const Json skipped = Ok(ws->Call("skip_mission", {{"mid", 2}}));
    EXPECT_EQ(skipped["mid"], 2);
    // 15 gems less the 10 of a skip; the 5 left are too few for the second skip below.
    EXPECT_EQ(skipped["gem"], 5);
    EXPECT_EQ(skipped["new_mission"]["mid"], 2);
    EXPECT_EQ(skipped["new_mission"]["base_type"], "standart");
    EXPECT_NE(skipped["new_mission"]["type"], "win_match");
    EXPECT_EQ(ws->Call("skip_mission", {{"mid", 3}})["e"], "not_enough_gem");
}

TEST_F(DailyTest, TheDailyBonusIsOncePerDayAndItsStreakBreaksOnAMissedDay) {
    const Account account = Seed([](Player& p) { p.coin = 0; });
    auto ws = Login(account);
    EXPECT_EQ(Ok(ws->Call("my_profile"))["daily_bonus"], (Json{{"can_claim", true}, {"streak", 0}}));
    const Json first = Ok(ws->Call("claim_db"));
    EXPECT_EQ(first["daily_bonus"], (Json{{"can_claim", false}, {"streak", 1}}));
    // A box_id of -1 marks a reward paid without a box.
    EXPECT_EQ(first["rewards"],
              (Json{{"box_id", -1}, {"rewards", {{{"type", "coin"}, {"item_id", 0}, {"amount", 100}}}}}));
    EXPECT_EQ(ws->Call("claim_db")["e"], "already_claimed");
    Advance(86400);
    EXPECT_EQ(Ok(ws->Call("claim_db"))["daily_bonus"]["streak"], 2);
    Advance(86400);
    EXPECT_EQ(Ok(ws->Call("claim_db"))["daily_bonus"]["streak"], 3);
    Advance(86400);
    EXPECT_EQ(Ok(ws->Call("claim_db"))["rewards"]["box_id"], 2);  // day 4 is a box
    // Three days after the last claim the streak is gone: the profile shows 0 even before a new
    // claim, which then starts again at 1.
    Advance(3 * 86400);
    EXPECT_EQ(Ok(ws->Call("my_profile"))["daily_bonus"]["streak"], 0);
    EXPECT_EQ(Ok(ws->Call("claim_db"))["daily_bonus"]["streak"], 1);
}

TEST_F(DailyTest, TheFreeGiftComesBackAfterItsPeriod) {
    const Account account = Seed();
    auto ws = Login(account);
    EXPECT_EQ(Ok(ws->Call("my_profile"))["free_gift_avaliable"], true);
    const Json gift = Ok(ws->Call("claim_daily_gift"));
    EXPECT_EQ(gift["box"]["box_id"], 1);
    EXPECT_EQ(ws->Call("claim_daily_gift")["e"], "already_claimed");
    EXPECT_EQ(Ok(ws->Call("my_profile"))["free_gift_avaliable"], false);
    Advance(86400);
    Ok(ws->Call("claim_daily_gift"));
}

TEST_F(DailyTest, AnnouncementsOfEachKindAndTheirRewardPaysOnce) {
    const Account account = Register("Lyra", "device-l");
    auto ws = Login(account);
    EXPECT_EQ(Ok(ws->Call("my_profile"))["ann_count"], 3);
    const Json list = Ok(ws->Call("get_announcements"));
    ASSERT_TRUE(list.is_array());
    std::set<std::string> kinds;
    for (const Json& announcement : list) kinds.insert(announcement["type"]);
    EXPECT_EQ(kinds, (std::set<std::string>{"info", "detailed_info", "reward"}));
    EXPECT_EQ(list[0]["data"], Json::array({"Lyra"}));
    // Found by type, not by place; the check of the kinds above covers that there is one to find.
    const Json reward = *std::find_if(list.begin(), list.end(), [](const Json& a) { return a["type"] == "reward"; });
    // Taken before acting, so the gain of 20 is measured whatever gems a new account starts with.
    const int gems = Stored(account).gem;
    const Json acted = Ok(ws->Call("act_announcement", {{"ann_id", reward["ann_id"]}}));
    EXPECT_EQ(acted["ann_id"], reward["ann_id"]);
    EXPECT_EQ(acted["box"]["box_id"], -1);
    EXPECT_EQ(Stored(account).gem, gems + 20);
    EXPECT_EQ(ws->Call("act_announcement", {{"ann_id", reward["ann_id"]}})["e"], "already_acted");
    EXPECT_EQ(Stored(account).gem, gems + 20);
    EXPECT_EQ(Ok(ws->Call("delete_announcement", {{"ann_id", list[0]["ann_id"]}})),
              (Json{{"ann_id", list[0]["ann_id"]}}));
    EXPECT_EQ(ws->Call("delete_announcement", {{"ann_id", list[0]["ann_id"]}})["e"], "not_found");
    // 3 at the start, less the reward acted on and the announcement deleted.
    EXPECT_EQ(Ok(ws->Call("my_profile"))["ann_count"], 1);
}

TEST_F(DailyTest, NicknamesChangeWithinTheirRulesAndPeriod) {
    const Account account = Seed();
    auto ws = Login(account);
    // Empty, only two characters once trimmed, a control character inside, and 17 characters.
    for (const char* bad : {"", "  ab  ", "a\tb", "seventeen letters"})
        EXPECT_EQ(ws->Call("change_nickname", {{"nickname", bad}})["e"], "invalid_nickname") << bad;
    // Spaces around the name are cut off, and the refused names above have not started the waiting
    // period.
    EXPECT_EQ(Ok(ws->Call("change_nickname", {{"nickname", "  Çağrı  "}})), "Çağrı");
    EXPECT_EQ(Ok(ws->Call("my_profile"))["nickname_changed_at"], now.load());
    EXPECT_EQ(ws->Call("change_nickname", {{"nickname", "Another"}})["e"], "too_early");
    Advance(86400);
    Ok(ws->Call("change_nickname", {{"nickname", "Another"}}));
}

}  // namespace
}  // namespace qv::server::test
