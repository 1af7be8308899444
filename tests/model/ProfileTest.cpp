/*
 * Checks QVProfile from its first reading through the server answers that later change it. Most
 * tests start from the fixture's profile, feed in an answer as JSON and compare the fields with
 * the starting values in ProfileJson. Two kinds of number must be kept apart: some answers carry a
 * new balance that replaces the old one, others carry amounts that are added to it. An answer that
 * cannot be read throws RecordError and must leave the profile untouched.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "model/AnnouncementActedData.h"
#include "model/BuySkinData.h"
#include "model/ClaimDailyBonusData.h"
#include "model/ClaimMissionData.h"
#include "model/JsonRead.h"
#include "model/PostMatchData.h"
#include "model/PreMatchData.h"
#include "model/PurchasedData.h"
#include "model/ResetSkillsData.h"
#include "model/SkipMissionData.h"
#include "model/UpgradeSkillData.h"
#include "tests/model/ProfileFixture.h"

namespace qv {
namespace {

using QVConstants::RewardType;
using QVConstants::SkillType;

// GoogleTest builds a new object for each test, so every test begins with the fixture's unchanged
// profile.
class Profile : public ProfileFixture, public testing::Test {
protected:
    // Returns one count for each inventory entry with this id, in inventory order, so that
    // duplicates stay visible. Item 5 starts as {2, 1}.
    std::vector<int32_t> Counts(int32_t itemId) const {
        std::vector<int32_t> counts;
        for (const auto& entry : profile.Inventory)
            if (entry.ItemId == itemId) counts.push_back(entry.Count);
        return counts;
    }

    // Passes the context's offset along, because the answer's campaign and video promo carry end
    // times of their own.
    PostMatchData PostMatch(const char* text) const {
        return PostMatchData(Json::parse(text), context.ServerDeltaTimeSec);
    }
};

TEST_F(Profile, ReadsItsFieldsAndDerivesTheRest) {
    EXPECT_EQ(profile.UId, "u1");
    EXPECT_EQ(profile.Coin, 500);
    EXPECT_EQ(profile.Level.XpForNext, 200);
    // The shop level has xp_next 0, which marks the last level.
    EXPECT_TRUE(profile.ShopLevel.IsLast());
    EXPECT_DOUBLE_EQ(profile.NicknameChangedAt, 470);
    EXPECT_DOUBLE_EQ(profile.Missions.ExpiresAt, 470);
    EXPECT_EQ(profile.TestGroup, QVConstants::TestGroups::b);
    EXPECT_FALSE(profile.VideoPromo.has_value());
    EXPECT_TRUE(profile.DailyGiftAvailable);
    EXPECT_EQ(profile.DBData.Streak, 3);
    ASSERT_EQ(profile.SocialLogins.size(), 1u);
    EXPECT_EQ(profile.SocialLogins[0].Platform, QVConstants::SocialPlatform::google_play);
    EXPECT_FALSE(profile.FbLinked());

    std::vector<SkillType> order;
    for (const auto& skill : profile.SkillLevels) order.push_back(skill.SkillType);
    // The order is fixed and does not follow the answer, which starts with time. Later tests rely
    // on it when they take index 1 for curve.
    EXPECT_EQ(order, (std::vector<SkillType>{SkillType::speed, SkillType::curve, SkillType::length, SkillType::power,
                                             SkillType::time}));
    ASSERT_EQ(profile.Campaigns.size(), 2u);
    EXPECT_EQ(profile.Campaigns[0].ProductId, "c2") << "latest end first";
    EXPECT_DOUBLE_EQ(profile.Campaigns[0].EndsAt, 270);

    // 150 trophies reach the thresholds 0 and 100 but not 400. The unlocked items are those of
    // arenas 1 and 2 together.
    EXPECT_EQ(profile.LastUnlockedArenaId, 2);
    EXPECT_EQ(profile.CurrentArena, 2);
    EXPECT_EQ(profile.UnLockedItemIds, (std::vector<int32_t>{1, 2, 5}));
    // The middle one of the three booster slots is empty, so there is still something to select.
    EXPECT_TRUE(profile.CanShowBoosterSelect);
    EXPECT_FLOAT_EQ(profile.PowerFromBarSkin, 11) << "speed 50 x 10 % + curve 30 x 20 %; power level 0 has no row";
    EXPECT_TRUE(profile.Friends.empty());
    EXPECT_FALSE(profile.Announcements) << "the announcements come by their own answer";
}

TEST_F(Profile, UndefinedStandsForAnAbsentValue) {
    Json json = ProfileJson();
    json["nickname_changed_at"] = "undefined";
    json["level"] = "undefined";
    json["missions"] = "undefined";
    json["video_promo"] = Json::parse(R"({"amount": 40, "ends_at": 1000})");
    const QVProfile read(json, context);
    // The offset of -30 is not applied to an absent time, which would otherwise read as -30
    // instead of 0.
    EXPECT_EQ(read.NicknameChangedAt, 0);
    EXPECT_EQ(read.Level.Level, 0);
    EXPECT_TRUE(read.Missions.Data.empty());
    ASSERT_TRUE(read.VideoPromo.has_value());
    EXPECT_EQ(read.VideoPromo->Amount, 40);
    EXPECT_DOUBLE_EQ(read.VideoPromo->EndsAt, 970);
}

TEST_F(Profile, ArenaFieldsWithoutAReachedOrAffordableArena) {
    Json poor = ProfileJson();
    poor["coin"] = 10;
    // No bet can be paid with 10 coins, so no arena is current. The unlocked arena depends on
    // trophies and stays at 2.
    EXPECT_EQ(QVProfile(poor, context).CurrentArena, 0);
    EXPECT_EQ(QVProfile(poor, context).LastUnlockedArenaId, 2);

    // Without arenas the last unlocked arena falls back to 1, but there is none to play in and
    // there are no items to list.
    const ReadContext noArenas{0, nullptr, &items, &skillLevels};
    const QVProfile early(ProfileJson(), noArenas);
    EXPECT_EQ(early.LastUnlockedArenaId, 1);
    EXPECT_EQ(early.CurrentArena, 0);
    EXPECT_TRUE(early.UnLockedItemIds.empty());
}

TEST_F(Profile, BarSkinPowerSkipsWhatTheCatalogueLacks) {
    profile.UpdateSelectedBar(24, context);
    EXPECT_FLOAT_EQ(profile.PowerFromBarSkin, 0) << "time level 0 has no row";
    // An id that the catalogue does not know is still stored as the selected bar; it just adds no
    // power.
    profile.UpdateSelectedBar(99, context);
    EXPECT_EQ(profile.SelectedBar, 99);
    EXPECT_FLOAT_EQ(profile.PowerFromBarSkin, 0);
    profile.UpdateSelectedBar(23, ReadContext{});
    EXPECT_FLOAT_EQ(profile.PowerFromBarSkin, 0) << "no catalogue held";
    // The share is worked out anew on each selection, so it returns to 11 as soon as the catalogue
    // is there again.
    profile.UpdateSelectedBar(23, context);
    EXPECT_FLOAT_EQ(profile.PowerFromBarSkin, 11);
}

TEST_F(Profile, BoosterSelectionCountsEmptySlots) {
    // Three boosters fill the three slots, so nothing is left to select; an empty slot marked -1
    // turns the flag back on.
    profile.UpdateSelectedBoosters({5, 7, 9});
    EXPECT_FALSE(profile.CanShowBoosterSelect);
    profile.UpdateSelectedBoosters({5, -1, 9});
    EXPECT_TRUE(profile.CanShowBoosterSelect);

    // The answer replaces slot count, gems and selection, but the flag is not worked out again
    // here.
    profile.UnlockedBoosterSlot(Json::parse(R"({"booster_slot_count": 4, "gem": 12, "selected_boosters": [5, 7, 9]})"));
    EXPECT_EQ(profile.BoosterSlotCount, 4);
    EXPECT_EQ(profile.Gem, 12);
    EXPECT_EQ(profile.SelectedBoosters, (std::vector<int32_t>{5, 7, 9}));
    EXPECT_TRUE(profile.CanShowBoosterSelect) << "left as it was";
}

TEST_F(Profile, RewardsCreditEachKind) {
    // Fields are type, item id and amount. Life, box and none are included to show that they leave
    // the balances and the inventory alone, even though the box carries an id.
    const std::vector<Reward> rewards{{RewardType::coin, 0, 10}, {RewardType::gem, 0, 2},  {RewardType::sp, 0, 3},
                                      {RewardType::xp, 0, 15},   {RewardType::item, 5, 4}, {RewardType::item, 77, 2},
                                      {RewardType::life, 0, 1},  {RewardType::box, 3, 1},  {RewardType::none, 0, 9}};
    profile.UpdateWithRewardsData(rewards);
    EXPECT_EQ(profile.Coin, 510);
    EXPECT_EQ(profile.Gem, 32);
    EXPECT_EQ(profile.SkillPoints, 10);
    // Experience is added to the total and to the progress within the level: 120 + 15 and 20 + 15.
    EXPECT_EQ(profile.Level.Xp, 135);
    EXPECT_EQ(profile.Level.XpCompleted, 35);
    // Item 5 is held in two entries, and both receive the 4: 2 + 4 = 6 and 1 + 4 = 5.
    EXPECT_EQ(Counts(5), (std::vector<int32_t>{6, 5})) << "both entries of a held item";
    EXPECT_EQ(Counts(77), (std::vector<int32_t>{2}));
    // Three entries at the start plus the new one for item 77.
    EXPECT_EQ(profile.Inventory.size(), 4u);
}

TEST_F(Profile, BalancesSaturateInsteadOfOverflowing) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    const std::vector<Reward> rewards{
        {RewardType::coin, 0, max}, {RewardType::gem, 0, min}, {RewardType::item, 5, max}};
    profile.UpdateWithRewardsData(rewards);
    EXPECT_EQ(profile.Coin, max);
    // 30 plus the lowest value still fits, so this sum is exact. Only the second round would go
    // below the range and stops at the minimum.
    EXPECT_EQ(profile.Gem, min + 30);
    EXPECT_EQ(Counts(5), (std::vector<int32_t>{max, max}));
    profile.UpdateWithRewardsData(rewards);
    EXPECT_EQ(profile.Gem, min);

    // One below the limit, so that the 5 trophies won would overflow. Coins already stand at the
    // limit and must stay there when 7 more arrive.
    profile.Trophy = max - 1;
    profile.UpdateWithPostMatchData(PostMatch(R"({"dtrophy": 5, "wcoin": 7, "campaign": "undefined",
        "video_promo": "undefined", "level_up_rewards": [], "selected_boosters": []})"),
                                    context);
    EXPECT_EQ(profile.Trophy, max);
    EXPECT_EQ(profile.Coin, max);
}

TEST_F(Profile, PreMatchTakesTheServersCoinsAndCountsTheMatch) {
    // The 450 replaces the 500 held; it is not a difference. The match count, in contrast, is
    // raised locally from 4 to 5.
    profile.UpdateWithPreMatchData(PreMatchData(Json::parse(R"({"coin": 450})")));
    EXPECT_EQ(profile.Coin, 450);
    EXPECT_EQ(profile.TotalMatch, 5);
}

TEST_F(Profile, PostMatchOfAWinUnlocksArenasAndAppliesEverything) {
    profile.UpdateWithPostMatchData(PostMatch(R"({
        "dxp": 30, "level_data": {"xp": 150, "level": 4, "xp_next": 300, "xp_comp": 0}, "wcoin": 100, "gcoin": 20,
        "dtrophy": 300, "campaign": {"product_id": "c3", "ends_at": 200, "offer": true},
        "video_promo": {"amount": 75, "ends_at": 1000}, "level_up_rewards": [{"type": "gem", "amount": 5}],
        "booster_slot_count": 4, "selected_boosters": [3, -1, -1, -1]})"),
                                    context);
    EXPECT_EQ(profile.Level.Level, 4);
    // Both coin amounts are added: 500 + 100 + 20 = 620.
    EXPECT_EQ(profile.Coin, 620);
    EXPECT_EQ(profile.Trophy, 450);
    EXPECT_EQ(profile.BestTrophy, 450);
    // 150 + 300 = 450 trophies pass the threshold of 400, so arena 3 opens and its item 6 joins
    // the end of the list.
    EXPECT_EQ(profile.LastUnlockedArenaId, 3);
    EXPECT_EQ(profile.CurrentArena, 2) << "not chosen again after a match";
    EXPECT_EQ(profile.UnLockedItemIds.back(), 6);
    EXPECT_EQ(profile.TotalWon, 3);
    ASSERT_TRUE(profile.VideoPromo.has_value());
    EXPECT_DOUBLE_EQ(profile.VideoPromo->EndsAt, 970);
    std::vector<std::string> campaigns;
    for (const auto& campaign : profile.Campaigns) campaigns.push_back(campaign.ProductId);
    // With the offset applied, the ends are 270 for c2, 170 for c3 and 70 for c1, so the new
    // campaign has to be sorted in between and not just appended.
    EXPECT_EQ(campaigns, (std::vector<std::string>{"c2", "c3", "c1"}));
    EXPECT_EQ(profile.BoosterSlotCount, 4);
    EXPECT_EQ(profile.SelectedBoosters, (std::vector<int32_t>{3, -1, -1, -1}));
    // The level-up reward adds 5 to the 30 gems.
    EXPECT_EQ(profile.Gem, 35);
}

TEST_F(Profile, PostMatchOfALossKeepsTrophiesAtZero) {
    // 20 - 30 would be -10, so the sum is cut off at 0. The best trophy count never follows a
    // fall.
    profile.Trophy = 20;
    profile.UpdateWithPostMatchData(PostMatch(R"({"dtrophy": -30, "campaign": "undefined",
        "video_promo": "undefined", "level_up_rewards": [], "selected_boosters": [5, 7, 9]})"),
                                    context);
    EXPECT_EQ(profile.Trophy, 0);
    EXPECT_EQ(profile.BestTrophy, 180);
    EXPECT_EQ(profile.TotalWon, 2);
    EXPECT_FALSE(profile.VideoPromo.has_value());
    // An undefined campaign adds no entry; the two held ones stay.
    EXPECT_EQ(profile.Campaigns.size(), 2u);
}

TEST_F(Profile, UsingABoosterNeverGoesBelowZero) {
    profile.UseBooster(5);
    // One use takes 1 from both entries of item 5, just as a reward adds to both.
    EXPECT_EQ(Counts(5), (std::vector<int32_t>{1, 0}));
    profile.UseBooster(9);
    // The entry is already at 0 and remains in the inventory with that count.
    EXPECT_EQ(Counts(9), (std::vector<int32_t>{0}));
}

TEST_F(Profile, SkillUpgradeAndReset) {
    ASSERT_FLOAT_EQ(profile.PowerFromBarSkin, 11);
    // The fixture has no row for curve level 2, so the upgrade needs a catalogue of its own, with
    // value 80.
    const SkillLevelsData levels{Json::parse(R"({"d": {"v": 1, "skill_levels": [
        {"skill_type": "speed", "level": 2, "value": 50}, {"skill_type": "curve", "level": 2, "value": 80}]}})")};
    const ReadContext upgraded{context.ServerDeltaTimeSec, &arenas, &items, &levels};
    profile.SkillUpgraded(
        UpgradeSkillData(
            Json::parse(R"({"s_type": "curve", "level": 2, "total_sp": 6, "u_coin": 300, "u_sp": 1, "power": 95})")),
        upgraded);
    // The answer's u_coin and u_sp are the balances after the upgrade, not its price: 500 becomes
    // 300.
    EXPECT_EQ(profile.Coin, 300);
    EXPECT_EQ(profile.SkillPoints, 1);
    EXPECT_EQ(profile.Power, 95);
    EXPECT_EQ(profile.SkillLevels[1].Level, 2);
    EXPECT_EQ(profile.SkillLevels[1].TotalSp, 6);
    // Speed gives 50 x 10 % = 5 and curve now 80 x 20 % = 16. This needs the new level to be
    // stored before the share is worked out.
    EXPECT_FLOAT_EQ(profile.PowerFromBarSkin, 5 + 16) << "the bar's share follows the new curve level";
    // An unknown skill is refused here, although Models::ParseSkillType would turn an unknown text
    // into time. Otherwise the wrong skill would be raised.
    for (const char* broken :
         {R"({})", R"({"s_type": "luck", "u_coin": 1, "u_sp": 1})", R"({"s_type": "curve", "u_sp": 1})"})
        EXPECT_THROW(UpgradeSkillData(Json::parse(broken)), RecordError) << broken;

    profile.ResetSkills(ResetSkillsData(Json::parse(R"({"skill_points": 12, "gem": 4, "power": 60})")), context);
    EXPECT_EQ(profile.SkillPoints, 12);
    EXPECT_EQ(profile.Gem, 4);
    EXPECT_EQ(profile.Power, 60);
    // The sum can stand for both values because neither goes below zero here; each skill loses its
    // level and its spent points.
    for (const auto& skill : profile.SkillLevels) EXPECT_EQ(skill.Level + skill.TotalSp, 0);
    EXPECT_FLOAT_EQ(profile.PowerFromBarSkin, 0) << "speed level 0 has value 0, the others no row";
}

// A balance that an answer sets replaces the player's: an answer without it is refused, and one that names 0 means 0.
TEST_F(Profile, AnswersThatSetABalanceMustNameIt) {
    // One answer, the balances it must name, and a function that reads it and returns their sum.
    // The last two cases run through the profile itself, which is why std::function is used: their
    // lambdas capture the test.
    struct Case {
        const char* answer;
        std::vector<const char*> balances;
        std::function<int(const Json&)> read;
    };
    const Case cases[] = {
        {R"({"coin": 7})", {"coin"}, [](const Json& j) { return PreMatchData(j).Coin; }},
        {R"({"skill_points": 7, "gem": 7, "power": 60})",
         {"skill_points", "gem"},
         [](const Json& j) { return ResetSkillsData(j).Gem + ResetSkillsData(j).SkillPoints; }},
        {R"({"mid": 1, "new_mission": {"mid": 4, "rewards": []}, "gem": 7})",
         {"gem"},
         [](const Json& j) { return SkipMissionData(j).NewGem; }},
        {R"({"coin": 7, "item_id": 24, "gem": 7})",
         {"coin", "gem"},
         [](const Json& j) { return BuySkinData(j).Coin + BuySkinData(j).Gem; }},
        {R"({"coin": 7})",
         {"coin"},
         [this](const Json& j) {
             profile.VideoPromoClaimed(j);
             return profile.Coin;
         }},
        {R"({"booster_slot_count": 4, "gem": 7, "selected_boosters": [-1, -1, -1, -1]})",
         {"gem"},
         [this](const Json& j) {
             profile.UnlockedBoosterSlot(j);
             return profile.Gem;
         }},
    };
    for (const Case& c : cases) {
        // Balances are removed one at a time while the others stay, so a single missing one must
        // be enough for a refusal.
        for (const char* balance : c.balances) {
            SCOPED_TRACE(std::string(c.answer) + " without " + balance);
            Json answer = Json::parse(c.answer);
            answer.erase(balance);
            profile.Coin = profile.Gem = 99;
            EXPECT_THROW(c.read(answer), RecordError);
            // 99 + 99 = 198 shows that neither balance was touched by the failed answer.
            EXPECT_EQ(profile.Coin + profile.Gem, 198) << "kept";
            answer[balance] = nullptr;
            EXPECT_THROW(c.read(answer), RecordError) << "null is no balance";
        }
        Json zeros = Json::parse(c.answer);
        for (const char* balance : c.balances) zeros[balance] = 0;
        // The sum of all named balances is 0, so a zero is accepted as a real value and not
        // mistaken for a missing one.
        EXPECT_EQ(c.read(zeros), 0) << c.answer;
    }
}

TEST_F(Profile, AProfileRecordWithoutItsBalancesKeepsTheSamePlayersHeldOnes) {
    const QVProfile held(ProfileJson(), context);
    Json damaged = ProfileJson();
    // The uid stays, and it is what links the damaged record to the held profile passed as third
    // argument.
    for (const char* key : {"coin", "gem", "skill_points", "trophy", "best_trophy"}) damaged.erase(key);
    damaged["level"] = Json::object();
    const QVProfile kept(damaged, context, &held);
    EXPECT_EQ(kept.Coin, 500);
    EXPECT_EQ(kept.Gem, 30);
    EXPECT_EQ(kept.SkillPoints, 7);
    EXPECT_EQ(kept.Trophy, 150);
    EXPECT_EQ(kept.BestTrophy, 180);
    EXPECT_EQ(kept.LastUnlockedArenaId, held.LastUnlockedArenaId) << "the arenas follow the kept trophies";

    Json zero = ProfileJson();
    // A balance that is present wins over the held one, even when it is 0.
    zero["coin"] = 0;
    EXPECT_EQ(QVProfile(zero, context, &held).Coin, 0);
    Json other = damaged;
    other["uid"] = "u2";
    // With a different uid the held profile is ignored, and the missing coins read as 0 instead of
    // 500.
    EXPECT_EQ(QVProfile(other, context, &held).Coin, 0) << "another player's purse is not theirs";
}

TEST_F(Profile, MissionAnswersCreditRewardsEvenForMissionsNotHeld) {
    profile.MissionClaimed(ClaimMissionData(
        Json::parse(R"({"mid": 1, "rewards": {"box_id": 2, "rewards": [{"type": "coin", "amount": 50}]}})"),
        context.AllItems()));
    EXPECT_TRUE(profile.Missions.Data[0].Claimed);
    EXPECT_EQ(profile.Coin, 550);
    // Mission 99 is not in the list, so nothing can be marked as claimed, but its 5 gems are still
    // credited.
    profile.MissionClaimed(ClaimMissionData(
        Json::parse(R"({"mid": 99, "rewards": {"rewards": [{"type": "gem", "amount": 5}]}})"), context.AllItems()));
    EXPECT_EQ(profile.Gem, 35);

    profile.SkipMission(SkipMissionData(
        Json::parse(R"({"mid": 2, "gem": 20, "new_mission": {"mid": 7, "target": 4, "rewards": []}})")));
    // The gem value in a skip answer is the new balance, so 35 becomes 20.
    EXPECT_EQ(profile.Gem, 20);
    EXPECT_EQ(profile.Missions.Data[1].Id, 7) << "in the skipped one's place";
    // No held mission has id 98, so the new one is appended and the list grows from three to four.
    profile.SkipMission(SkipMissionData(
        Json::parse(R"({"mid": 98, "gem": 10, "new_mission": {"mid": 8, "target": 1, "rewards": []}})")));
    EXPECT_EQ(profile.Gem, 10);
    ASSERT_EQ(profile.Missions.Data.size(), 4u);
    EXPECT_EQ(profile.Missions.Data.back().Id, 8);
}

TEST_F(Profile, AnnouncementAnswers) {
    // The list is absent after reading a profile and has to be filled before single announcements
    // can be checked.
    profile.Announcements = {AnnouncementData(Json::parse(R"({"ann_id": 4, "rewards": [], "data": []})")),
                             AnnouncementData(Json::parse(R"({"ann_id": 6, "rewards": [], "data": []})"))};
    profile.ActAnnouncement(AnnouncementActedData(
        Json::parse(R"({"ann_id": 6, "box": {"box_id": 1, "rewards": [{"type": "sp", "amount": 2}]}})"),
        context.AllItems()));
    EXPECT_TRUE((*profile.Announcements)[1].Acted);
    EXPECT_EQ(profile.AnnCount, 1);
    EXPECT_EQ(profile.SkillPoints, 9);
    // Announcement 50 is not held, yet its reward counts and the unread count drops from 1 to 0.
    profile.ActAnnouncement(AnnouncementActedData(
        Json::parse(R"({"ann_id": 50, "box": {"rewards": [{"type": "sp", "amount": 1}]}})"), context.AllItems()));
    EXPECT_EQ(profile.SkillPoints, 10);
    EXPECT_EQ(profile.AnnCount, 0);
    profile.ActAnnouncement(AnnouncementActedData(Json::parse(R"({"ann_id": 51, "box": {}})"), context.AllItems()));
    EXPECT_EQ(profile.AnnCount, 0) << "no unread count below zero";

    // No announcement has id 5, so the list stays as it is.
    profile.DeleteAnnouncement(5);
    EXPECT_EQ(profile.Announcements->size(), 2u);
    profile.DeleteAnnouncement(4);
    ASSERT_EQ(profile.Announcements->size(), 1u);
    EXPECT_EQ((*profile.Announcements)[0].Id, 6);
}

TEST_F(Profile, ShopAnswers) {
    // Coins and gems are new balances; the skin itself enters the inventory with count 1.
    profile.SkinBought(BuySkinData(Json::parse(R"({"coin": 100, "item_id": 24, "gem": 8})")));
    EXPECT_EQ(profile.Coin, 100);
    EXPECT_EQ(profile.Gem, 8);
    EXPECT_EQ(Counts(24), (std::vector<int32_t>{1}));

    // The %s is a plain marker that buy replaces in a copy of the text, so the same purchase can
    // be paid in three currencies.
    const char* purchase = R"({"product_id": "c1", "currency": "%s", "cost": 5,
                               "box": {"rewards": [{"type": "coin", "amount": 40}]}})";
    auto buy = [&](const char* currency) {
        std::string text = purchase;
        text.replace(text.find("%s"), 2, currency);
        profile.UpdateWithPurchaseData(PurchasedData(Json::parse(text), context.AllItems()));
    };
    buy("coin");
    // The price is taken and the box is credited: 100 - 5 + 40 = 135.
    EXPECT_EQ(profile.Coin, 135);
    buy("gem");
    EXPECT_EQ(profile.Coin, 175);
    // Paid in gems, 8 - 5 = 3, while the box still pays out coins: 135 + 40 = 175.
    EXPECT_EQ(profile.Gem, 3);
    buy("iap");
    // A purchase with iap takes nothing from either balance, so only the 40 coins from the box are
    // added.
    EXPECT_EQ(profile.Coin, 215);
    EXPECT_EQ(profile.Gem, 3);
    // Index 1 is c1, the product bought, because c2 ends later and is sorted first.
    EXPECT_TRUE(profile.Campaigns[1].Converted);
    EXPECT_FALSE(profile.Campaigns[0].Converted);

    profile.UpdateWithClaimDBData(ClaimDailyBonusData(Json::parse(R"({"daily_bonus": {"can_claim": false, "streak": 4},
                        "rewards": {"rewards": [{"type": "item", "item_id": 3, "amount": 2}]}})"),
                                                      context.AllItems()));
    EXPECT_EQ(profile.DBData.Streak, 4);
    EXPECT_FALSE(profile.DBData.CanClaim);
    EXPECT_EQ(Counts(3), (std::vector<int32_t>{2}));

    // The fixture's profile has no promo, so one is set to make its removal by the claim visible.
    profile.VideoPromo = VideoPromoData();
    profile.VideoPromoClaimed(Json::parse(R"({"coin": 999})"));
    EXPECT_FALSE(profile.VideoPromo.has_value());
    EXPECT_EQ(profile.Coin, 999);
}

TEST_F(Profile, SocialAnswers) {
    // The id f1 appears twice and both entries are kept. The status Online with a capital letter
    // is unknown and reads as offline.
    profile.UpdateFriends(Json::parse(R"({"friends": [{"uid": "f1", "nickname": "Orion", "trophy": 9,
        "status": "ingame"}, {"uid": "f2", "status": "Online"}, {"uid": "f1"}]})"));
    ASSERT_EQ(profile.Friends.size(), 3u);
    EXPECT_EQ(profile.Friends[0].Status, QVConstants::ProfileStatus::ingame);
    EXPECT_EQ(profile.Friends[1].Status, QVConstants::ProfileStatus::offline);
    // Removes just the first match: f2 moves to the front and the second f1 remains.
    profile.DeleteFriend(Json("f1"));
    ASSERT_EQ(profile.Friends.size(), 2u);
    EXPECT_EQ(profile.Friends[0].UId, "f2");
    // The first friend is valid and the second is a bare number. The new list must therefore be
    // read completely before it replaces the old one.
    EXPECT_THROW(profile.UpdateFriends(Json::parse(R"({"friends": [{"uid": "f9"}, 7]})")), RecordError);
    EXPECT_EQ(profile.Friends.size(), 2u) << "a refused answer changes nothing";

    // The logins are replaced, not extended, so g1 is gone and game_center sits at index 1.
    profile.UpdateSocialLogins(Json::parse(R"([{"platform": "fb", "pid": "x"}, {"platform": "gc", "pid": "y"}])"));
    EXPECT_TRUE(profile.FbLinked());
    EXPECT_EQ(profile.SocialLogins[1].Platform, QVConstants::SocialPlatform::game_center);

    // The clock is not handed to the profile; its existence makes NicknameChanged use it, so it
    // must be built first and live on. Both values are milliseconds: 1,800,000,000 + 3,600
    // seconds.
    const ManualClock clock(1'800'000'000'000, 3'600'000);
    profile.NicknameChanged("Vega");
    EXPECT_EQ(profile.Nickname, "Vega");
    EXPECT_DOUBLE_EQ(profile.NicknameChangedAt, 1'800'003'600);
}

TEST_F(Profile, ARefusedAnswerLeavesTheProfileAsItWas) {
    // The slot count of 4 is fine by itself, but must not be stored when the answer as a whole is
    // refused.
    EXPECT_THROW(profile.UnlockedBoosterSlot(Json::parse(R"({"booster_slot_count": 4, "gem": "lots"})")), RecordError);
    EXPECT_EQ(profile.BoosterSlotCount, 3);
    EXPECT_THROW(profile.UpdateSocialLogins(Json::parse(R"({"platform": "fb"})")), RecordError);
    EXPECT_EQ(profile.SocialLogins.size(), 1u);
    // 1e12 does not fit into 32 bits. A balance read from an answer is refused in that case,
    // whereas a sum of rewards stops at the limit.
    EXPECT_THROW(profile.VideoPromoClaimed(Json::parse(R"({"coin": 1e12})")), RecordError);
    EXPECT_EQ(profile.Coin, 500);
}

}  // namespace
}  // namespace qv
