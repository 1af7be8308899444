/*
 * Checks that QVParams puts each JSON key into the right field and tolerates optional texts of the
 * wrong type. The first test gives the numeric keys the values 1 to 21 and compares them by
 * position; the second damages one optional text at a time and looks at the whole record again.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "model/QVParams.h"

namespace qv {

// Every key with its own value, so that a misspelt key shows as the wrong field.
TEST(Params, ReadEveryKeyIntoItsField) {
    // The numbers count up in the order of the keys, and min_android_version is left out on
    // purpose to test absence. A new numeric key needs the next free number here and its field at
    // the same position in the list below.
    const QVParams p(Json::parse(R"({"win_xp": 1, "draw_xp": 2, "lost_xp": 3, "goal_diff_coin_bonus": 4,
        "mission_refresh_cost": 5, "sp_refresh_cost": 6, "arena_version": 7, "db_rewards_version": 8,
        "items_version": 9, "products_version": 10, "skill_level_version": 11, "leaderboard_version": 12,
        "group_params_version": 13, "boxes_version": 14, "life_refresh_time": 15, "max_life_count": 16,
        "life_gem_cost": 17, "min_ios_version": "2.0", "shop_most_popular": "p1", "shop_best_value": "p2",
        "ab_test_enabled": true, "android_store_url": "market://a", "ios_store_url": "itms://i",
        "video_promo_reward": 18, "nickname_change_period": 19, "new_slot_trophy": 20, "slot_gem_amount": 21,
        "default_bot_group": "c"})"));
    // The order must follow the numbers in the JSON, not the order of the class. VideoPromoReward,
    // for example, comes after LifeGemCost because its key carries 18.
    const std::vector<int32_t> numbers{p.WinXP,
                                       p.DrawXP,
                                       p.LostXP,
                                       p.GoalDiffCoinBonus,
                                       p.MissionRefreshCost,
                                       p.SPRefreshCost,
                                       p.ArenaVersion,
                                       p.DBRewardsVersion,
                                       p.ItemsVersion,
                                       p.ProductsVersion,
                                       p.SkillLevelsVersion,
                                       p.LeaderboardVersion,
                                       p.GroupParamsVersion,
                                       p.BoxesVersion,
                                       p.LifeRefreshTime,
                                       p.MaxLifeCount,
                                       p.LifeGemCost,
                                       p.VideoPromoReward,
                                       p.NicknameChangePeriod,
                                       p.NewSlotTrophy,
                                       p.SlotGemAmount};
    // Position i must hold i + 1. Two swapped keys would fail at both of their positions, and the
    // printed index tells which fields to look at.
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int32_t>(i + 1)) << i;
    EXPECT_EQ(p.MinIosVersion, "2.0");
    EXPECT_FALSE(p.MinAndroidVersion.has_value()) << "absent, not empty";
    EXPECT_EQ(p.ShopMostPopular, "p1");
    EXPECT_EQ(p.ShopBestValue, "p2");
    EXPECT_TRUE(p.ABTestEnabled);
    EXPECT_EQ(p.AndroidStoreUrl, "market://a");
    EXPECT_EQ(p.IosStoreUrl, "itms://i");
    EXPECT_EQ(p.DefaultBotConfig, QVConstants::TestGroups::c);
}

// The minimum versions, the shop's badges and the store addresses only decorate or point: one of the wrong type is
// read as absent, and the numbers around it still arrive.
TEST(Params, AnOptionalTextOfTheWrongTypeIsAbsentAndRefusesNothing) {
    const char* keys[] = {"min_ios_version", "min_android_version", "shop_most_popular",
                          "shop_best_value", "android_store_url",   "ios_store_url"};
    for (const char* key : keys) {
        // Six keys times four wrong values, a number, a boolean, an array and an object, make 24
        // records. The array and the object even contain a proper text, which must not be dug out.
        for (const Json& wrong : {Json(12), Json(true), Json::array({"2.0"}), Json::object({{"v", "2.0"}})}) {
            Json answer = {{"arena_version", 7}, {key, wrong}};
            // The optional lets the record be built inside ASSERT_NO_THROW and still be used after
            // it.
            std::optional<QVParams> read;
            ASSERT_NO_THROW(read.emplace(answer)) << key << " " << wrong.dump();
            EXPECT_EQ(read->ArenaVersion, 7);
            // All six texts are checked each time: the damaged one must read as absent, and the
            // other five are not in the answer at all.
            for (const auto* text : {&read->MinIosVersion, &read->MinAndroidVersion, &read->ShopMostPopular,
                                     &read->ShopBestValue, &read->AndroidStoreUrl, &read->IosStoreUrl})
                EXPECT_FALSE(text->has_value()) << key << " " << wrong.dump();
        }
    }
}

}  // namespace qv
