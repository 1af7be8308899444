/*
 * Checks purchases, skins, boosters, skills and boxes by sending requests over a WebSocket to the
 * fixture's server. Most tests seed a player with exact balances, log in, and compare both the
 * answers and the stored player with the expected amounts. Balances carry over from one request to
 * the next, so the steps within a test depend on their order.
 */
#include <set>

#include "tests/server/ServerFixture.h"

namespace qv::server::test {
namespace {

using ShopTest = ServerTest;

// The receipt decides the kind of purchase: without one, store, currency and cost stay empty as
// for a product paid in gems or coins; with one, the request looks like a store payment.
Json Buy(WsClient& ws, const std::string& product, const std::string& receipt = "") {
    return ws.Call("purchase", {{"product_id", product},
                                {"store", receipt.empty() ? "" : "android"},
                                {"receipt", receipt},
                                {"txn_id", ""},
                                {"currency", receipt.empty() ? "" : "USD"},
                                {"cost", receipt.empty() ? "" : "0.99"}});
}

TEST_F(ShopTest, CurrencyPurchasesChargeAndGiveTheirContents) {
    const Account account = Seed([](Player& p) { p.gem = 100, p.coin = 0; });
    auto ws = Login(account);
    const Json coins = Buy(*ws, "coin_1");
    EXPECT_EQ(coins["n"], "store_purchase");
    const Json d = Ok(coins);
    EXPECT_EQ(d["product_id"], "coin_1");
    EXPECT_EQ(d["currency"], "gem");
    EXPECT_EQ(d["cost"], 20);
    EXPECT_EQ(d["box"]["box_id"], -1);
    EXPECT_EQ(d["box"]["rewards"], Json::array({{{"type", "coin"}, {"item_id", 0}, {"amount", 1000}}}));
    // 100 gems less the price of 20 leave 80, and the 1000 coins of the reward are on the account.
    EXPECT_EQ(Stored(account).gem, 80);
    EXPECT_EQ(Stored(account).coin, 1000);

    const Json box = Ok(Buy(*ws, "booster_box"))["box"];
    EXPECT_EQ(box["box_id"], 3);
    int boosters = 0;
    for (const Json& reward : box["rewards"]) {
        EXPECT_EQ(reward["type"], "item");
        // Each item named in the answer must also have reached the stored inventory.
        EXPECT_GT(Stored(account).Count(reward["item_id"]), 0);
        boosters += reward["amount"].get<int>();
    }
    EXPECT_GE(boosters, 2);
    // The box took 60 of the 80 gems. The 20 left do not pay for a second one, which the next
    // request relies on.
    EXPECT_EQ(Stored(account).gem, 20);
    EXPECT_EQ(Buy(*ws, "booster_box")["e"], "not_enough_gem");
    EXPECT_EQ(Buy(*ws, "mixed_box_1")["e"], "not_enough_coin");
    EXPECT_EQ(Buy(*ws, "no_such_product")["e"], "not_found");
    // Three refused purchases in a row have taken nothing.
    EXPECT_EQ(Stored(account).gem, 20);
}

TEST_F(ShopTest, AReceiptPaysOnce) {
    const Account account = Seed([](Player& p) { p.gem = 0; });
    const Account other = Seed();
    auto ws = Login(account);
    // A product for real money is refused without a receipt, and the refusal does not use anything
    // up: the purchase after it succeeds.
    EXPECT_EQ(Buy(*ws, "gem_1", "")["e"], "invalid_purchase");
    const Json first = Buy(*ws, "gem_1", "receipt-1");
    EXPECT_EQ(first["n"], "iap_purchase");
    EXPECT_EQ(Ok(first)["cost"], 99);
    EXPECT_EQ(Stored(account).gem, 80);
    EXPECT_EQ(Buy(*ws, "gem_1", "receipt-1")["e"], "already_validated");
    // A receipt is spent for the whole server: neither another account nor another product can use
    // it again.
    EXPECT_EQ(Buy(*Login(other), "gem_2", "receipt-1")["e"], "already_validated");
    EXPECT_EQ(Stored(account).gem, 80);
}

TEST_F(ShopTest, BuyingAPromotionConvertsItsCampaign) {
    // Registered rather than seeded, because this test needs the starter campaign that a newly
    // registered player has.
    const Account account = Register("Buyer", "device-b");
    auto ws = Login(account);
    const Json campaigns = Ok(ws->Call("my_profile"))["campaigns"];
    // ASSERT stops the test here, since the next line reads the first element.
    ASSERT_EQ(campaigns.size(), 1u);
    EXPECT_EQ(campaigns[0]["product_id"], "promo_starter");
    const Json d = Ok(Buy(*ws, "promo_starter", "receipt-starter"));
    EXPECT_EQ(d["box"]["box_id"], 3);  // the pack holds one box beside its coins and gems
    EXPECT_TRUE(Ok(ws->Call("my_profile"))["campaigns"].empty());
}

TEST_F(ShopTest, SkinsAreBoughtOnceWhenReachedAndSelectedWhenOwned) {
    const Account account = Seed([](Player& p) { p.coin = 600, p.gem = 0; });
    auto ws = Login(account);
    EXPECT_EQ(ws->Call("select_bar", {{"item_id", 2}})["e"], "not_owned");
    EXPECT_EQ(ws->Call("buy_skin", {{"item_id", 23}})["e"], "locked");
    // 600 coins less 500 for the skin leave 100.
    EXPECT_EQ(Ok(ws->Call("buy_skin", {{"item_id", 2}})), (Json{{"coin", 100}, {"item_id", 2}, {"gem", 0}}));
    EXPECT_EQ(ws->Call("buy_skin", {{"item_id", 2}})["e"], "already_owned");
    // Item 3 is a booster, so buying it as a skin finds nothing.
    EXPECT_EQ(ws->Call("buy_skin", {{"item_id", 3}})["e"], "not_found");
    EXPECT_EQ(Ok(ws->Call("select_bar", {{"item_id", 2}})), 2);
    EXPECT_EQ(Stored(account).selectedBar, 2);
}

TEST_F(ShopTest, BoostersGoIntoOpenSlotsAndTheFourthSlotIsBought) {
    const Account account = Seed([](Player& p) {
        p.AddItem(3, 1), p.AddItem(7, 1), p.AddItem(8, 1);
        p.gem = 250;
    });
    auto ws = Login(account);
    EXPECT_EQ(Ok(ws->Call("select_booster", {{"slot", 1}, {"item_id", 3}})), Json::array({3, -1}));
    // Slots count from 1. A booster sits in one slot at a time, so choosing item 3 for slot 2
    // empties slot 1, and -1 marks the empty slot.
    EXPECT_EQ(Ok(ws->Call("select_booster", {{"slot", 2}, {"item_id", 3}})), Json::array({-1, 3}));
    // This player has two open slots, so slot 3 is refused although item 7 is owned.
    EXPECT_EQ(ws->Call("select_booster", {{"slot", 3}, {"item_id", 7}})["e"], "bad_request");
    EXPECT_EQ(ws->Call("select_booster", {{"slot", 1}, {"item_id", 4}})["e"], "not_owned");
    // Replaces the whole selection at once: item 3 is gone from slot 2.
    EXPECT_EQ(Ok(ws->Call("select_boosters", {{"boosters", {7, 8}}})), Json::array({7, 8}));
    // The fourth slot is on sale only once the third is open; 250 gems do not help a player with
    // two.
    EXPECT_EQ(ws->Call("unlock_booster_slot")["e"], "locked");
    // 260 trophies open the third slot. The fourth then costs 200 of the 250 gems, and the answer
    // lists four empty slots.
    const Account third = Seed([](Player& p) { p.trophy = p.bestTrophy = 260, p.gem = 250; });
    auto ws3 = Login(third);
    EXPECT_EQ(Ok(ws3->Call("my_profile"))["booster_slot_count"], 3);
    EXPECT_EQ(Ok(ws3->Call("unlock_booster_slot")),
              (Json{{"booster_slot_count", 4}, {"gem", 50}, {"selected_boosters", {-1, -1, -1, -1}}}));
    EXPECT_EQ(ws3->Call("unlock_booster_slot")["e"], "max_slots");
}

TEST_F(ShopTest, SkillsUpgradeForPointsAndCoinsAndResetForGems) {
    const Account account = Seed([](Player& p) { p.skillPoints = 3, p.coin = 550, p.gem = 60; });
    auto ws = Login(account);
    const Json first = Ok(ws->Call("upgrade_skill", {{"stype", "curve"}}));
    // The first level costs 1 point and 100 coins: 3 points become 2, 550 coins become 450, and
    // power rises from 100 to 110.
    EXPECT_EQ(first,
              (Json{{"s_type", "curve"}, {"level", 1}, {"total_sp", 1}, {"u_coin", 450}, {"u_sp", 2}, {"power", 110}}));
    // The second level costs 2 points, so 3 are now spent and none are left for a third.
    EXPECT_EQ(Ok(ws->Call("upgrade_skill", {{"stype", "curve"}}))["total_sp"], 3);
    EXPECT_EQ(ws->Call("upgrade_skill", {{"stype", "curve"}})["e"], "not_enough_sp");
    EXPECT_EQ(ws->Call("upgrade_skill", {{"stype", "luck"}})["e"], "bad_request");
    const Json m = Ok(ws->Call("pre_match", {{"arena", 1}}))["match"]["m"];
    // Ten levels span 60 to 80, 2 for each level, so level 2 gives 60 + 2 * 2 = 64.
    EXPECT_EQ(m["p1"]["rotation_max"], 64);  // level 2 of 60..80
    // The reset gives back all 3 points and takes 50 of the 60 gems.
    EXPECT_EQ(Ok(ws->Call("reset_skills")), (Json{{"skill_points", 3}, {"gem", 10}, {"power", 100}}));
    // With 10 gems left the player could not pay for another reset, yet the answer is that there
    // is nothing to reset: that check comes before the price.
    EXPECT_EQ(ws->Call("reset_skills")["e"], "nothing_to_reset");
    // Points and coins are plentiful here, so only the level can be the reason for the refusal.
    const Account topped = Seed([](Player& p) { p.Skill("time")->level = 10, p.skillPoints = 99, p.coin = 99999; });
    EXPECT_EQ(Login(topped)->Call("upgrade_skill", {{"stype", "time"}})["e"], "max_level");
}

TEST_F(ShopTest, ABoxGivesASkinNotYetOwnedUntilAllAreOwnedAndThenCoins) {
    // Box 7: coins 1000 to 2000, legendary and mythic boosters, and one skin for sure.
    const Account account = Seed([](Player& p) { p.trophy = p.bestTrophy = 5000; });
    auto ws = Login(account);
    std::set<int> skins;
    for (int i = 0; i < 20; ++i) {
        // Each round needs a fresh receipt, as a used one would be refused.
        const Json box = Ok(Buy(*ws, "mixed_box_3", fmt::format("receipt-{}", i)))["box"];
        EXPECT_EQ(box["box_id"], 7);
        int coins = 0;
        int newSkins = 0;
        for (const Json& reward : box["rewards"]) {
            if (reward["type"] == "coin") coins += reward["amount"].get<int>();
            if (reward["type"] != "item") continue;
            const int id = reward["item_id"];
            // Skins and boosters share the reward type "item", so only the id tells them apart.
            if (id == 1 || id == 2 || id >= 23) {
                EXPECT_TRUE(skins.insert(id).second) << "skin " << id << " given twice";
                ++newSkins;
            } else {
                EXPECT_TRUE(id == 9 || id == 15 || id == 20) << "booster " << id << " is not legendary or mythic";
            }
        }
        // The 17 skins last for rounds 0 to 16. In the three rounds after that the skin's place is
        // taken by 500 coins, which moves the range from 1000..2000 to 1500..2500.
        EXPECT_EQ(newSkins, i < 17 ? 1 : 0);
        EXPECT_GE(coins, i < 17 ? 1000 : 1500);
        EXPECT_LE(coins, i < 17 ? 2000 : 2500);
    }
    EXPECT_EQ(skins.size(), 17u);  // every skin of the box, 23 to 39
}

TEST_F(ShopTest, BoxesGiveTheirRewardsByTheirChances) {
    // The free gift is box 1: coins always, a common booster six times in ten.
    const Account account = Seed();
    auto ws = Login(account);
    int boosters = 0;
    for (int day = 0; day < 200; ++day) {
        const Json box = Ok(ws->Call("claim_daily_gift"))["box"];
        for (const Json& reward : box["rewards"]) boosters += reward["type"] == "item" ? 1 : 0;
        // One day of 86400 seconds, so that each claim falls on a new day of the fixture's clock.
        Advance(86400);
    }
    // 200 gifts at six in ten give 120 boosters on average, with a standard deviation of about 7;
    // the limits lie 30 to either side, more than four deviations away.
    EXPECT_GT(boosters, 90);
    EXPECT_LT(boosters, 150);
}

}  // namespace
}  // namespace qv::server::test
