/*
 * Checks the league table over its period, and the social side of an account: linked identities,
 * friends and the handing over of credentials. The league tests seed trophies or coins, read
 * league_data and, for the end of a period, move the clock past it, when the prize arrives as an
 * announcement. The social test is one long chain on two accounts, in which later steps rest on
 * earlier links and logins.
 */
#include "tests/server/ServerFixture.h"

namespace qv::server::test {
namespace {

using LeagueTest = ServerTest;

TEST_F(LeagueTest, LeagueDataRanksTheTopTheGroupAndTheFriends) {
    const Account low = Seed([](Player& p) { p.trophy = 10; });
    const Account high = Seed([](Player& p) { p.trophy = 900; });
    auto ws = Login(low);
    const Json d = Ok(ws->Call("league_data"));
    ASSERT_GE(d["top_50"].size(), 2u);
    EXPECT_EQ(d["top_50"][0]["uid"], high.uid);
    EXPECT_EQ(d["top_50"][0]["rank"], 1);
    const Json& league = d["league"];
    EXPECT_EQ(league["status"], "active");
    EXPECT_EQ(league["league"], 1);
    EXPECT_GT(league["time"], now.load());
    ASSERT_EQ(league["data"].size(), 20u);
    // Neighbours are compared, so the group must be sorted from most to fewest coins; equal ones
    // may stand side by side.
    for (size_t i = 1; i < league["data"].size(); ++i)
        EXPECT_GE(league["data"][i - 1]["delta_coin"], league["data"][i]["delta_coin"]);
    EXPECT_FALSE(league["rewards"].empty());
    EXPECT_EQ(d["friends"].size(), 1u);  // the player alone
}

TEST_F(LeagueTest, RivalsGainThroughThePeriodAndItsEndPaysThePrizeAndPromotes) {
    // Meant to be far more than the rivals gain, which keeps the player first until the period
    // ends.
    const Account account = Seed([](Player& p) { p.league.deltaCoin = 1'000'000; });
    auto ws = Login(account);
    const Json start = Ok(ws->Call("league_data"))["league"];
    Advance(3 * 86400);
    const Json later = Ok(ws->Call("league_data"))["league"];
    // Row 0 is the player, so row 1 is the best rival.
    EXPECT_GT(later["data"][1]["delta_coin"], start["data"][1]["delta_coin"]);
    EXPECT_EQ(later["data"][0]["uid"], account.uid);
    // Read while the period still runs, so that the prize shows as exactly one more.
    const int announcements = Ok(ws->Call("my_profile"))["ann_count"];
    // Eight days from the start in all, beyond the end of the period.
    Advance(5 * 86400);
    const Json next = Ok(ws->Call("league_data"))["league"];
    EXPECT_EQ(next["league"], 2);
    EXPECT_GT(next["time"], start["time"]);
    const Json list = Ok(ws->Call("get_announcements"));
    EXPECT_EQ(Ok(ws->Call("my_profile"))["ann_count"], announcements + 1);
    // The newest announcement stands last.
    const Json& prize = list.back();
    EXPECT_EQ(prize["type"], "reward");
    EXPECT_EQ(prize["data"], Json::array({"1"}));
    const Json opened = Ok(ws->Call("act_announcement", {{"ann_id", prize["ann_id"]}}));
    // Acting on the prize opens the very box its first reward names.
    EXPECT_EQ(opened["box"]["box_id"], prize["rewards"][0]["item_id"]);
}

TEST_F(LeagueTest, AWinEarnsLeagueCoins) {
    const Account account = Seed([](Player& p) { p.coin = 100; });
    auto ws = Login(account);
    // The match id for the report comes from this answer; the seeded 100 coins cover the fee.
    const Json pre = Ok(ws->Call("pre_match", {{"arena", 1}}));
    Ok(ws->Call("post_match", {{"mid", pre["match"]["m"]["id"]},
                               {"p1s", 2},
                               {"p2s", 0},
                               {"mis_progress", Json::array()},
                               {"p1_used_boosters", Json::array()},
                               {"p2_used_boosters", Json::array()}}));
    const Json league = Ok(ws->Call("league_data"))["league"];
    // Rows are sorted by coins, so the player is looked up by uid.
    for (const Json& member : league["data"])
        if (member["uid"] == account.uid) {
            EXPECT_EQ(member["delta_coin"], 14);
        }
}

TEST_F(LeagueTest, SocialLinksFriendsAndCredentialsOfALinkedAccount) {
    const Account first = Seed();
    const Account second = Seed();
    auto one = Login(first);
    EXPECT_EQ(Ok(one->Call("social_link", {{"s_platform", "fb"}, {"pid", "fb-1"}, {"ptoken", "t"}})),
              Json::array({{{"platform", "fb"}, {"pid", "fb-1"}}}));
    EXPECT_EQ(one->Call("social_link", {{"s_platform", "fb"}, {"pid", "fb-1"}, {"ptoken", "t"}})["e"],
              "already_linked");
    auto two = Login(second);
    // An identity held by another account is refused, but the answer still names that account in
    // "d".
    const Json taken = two->Call("social_link", {{"s_platform", "fb"}, {"pid", "fb-1"}, {"ptoken", "t"}});
    EXPECT_EQ(taken["e"], "id_already_linked");
    ASSERT_EQ(taken["d"].size(), 1u);
    EXPECT_EQ(taken["d"][0]["uid"], first.uid);

    // Another account's credentials go only to the identity linked to it.
    EXPECT_EQ(two->Call("get_social_account_credentials",
                        {{"social_platform", "fb"}, {"uid", first.uid}, {"pid", "fb-2"}, {"ptoken", "t"}})["e"],
              "not_found");
    const Json credentials =
        Ok(two->Call("get_social_account_credentials",
                     {{"social_platform", "fb"}, {"uid", first.uid}, {"pid", "fb-1"}, {"ptoken", "t"}}));
    EXPECT_EQ(credentials["uid"], first.uid);
    // The credentials must really log in. Keeping this socket open also makes the first account
    // "online" in the friends list below.
    auto again = Login({credentials["uid"], credentials["token"]});

    Ok(two->Call("social_link", {{"s_platform", "fb"}, {"pid", "fb-2"}, {"ptoken", "t"}}));
    // The unknown id brings no error, and get_friends below lists just the one friend that fb-1
    // stands for.
    const Json synced = Ok(two->Call("sync_fb_friends", {{"fb_ids", {"fb-1", "fb-unknown"}}}));
    EXPECT_EQ(synced["friends"].size(), 2u);
    const Json friends = Ok(two->Call("get_friends"))["friends"];
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["uid"], first.uid);
    EXPECT_EQ(friends[0]["status"], "online");
    // Friendship is kept on both sides: one sync adds it to the other account too, and one delete
    // removes it from both.
    EXPECT_EQ(Stored(first).friends, std::vector<std::string>{second.uid});
    EXPECT_EQ(Ok(two->Call("delete_friend", {{"friend_id", first.uid}})), first.uid);
    EXPECT_TRUE(Stored(first).friends.empty());
    EXPECT_EQ(two->Call("delete_friend", {{"friend_id", first.uid}})["e"], "not_found");
    EXPECT_EQ(Ok(two->Call("social_unlink", {{"s_platform", "fb"}})), Json::array());
    EXPECT_EQ(two->Call("social_unlink", {{"s_platform", "fb"}})["e"], "not_linked");
    EXPECT_EQ(Ok(two->Call("player_profile", {{"uid", first.uid}}))["nickname"], Stored(first).nickname);
}

}  // namespace
}  // namespace qv::server::test
