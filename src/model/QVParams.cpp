#include "model/QVParams.h"

#include <nlohmann/json.hpp>

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {

QVParams::QVParams(const Json& json) {
    const JsonReader params(json);
    WinXP = params.Int("win_xp");
    DrawXP = params.Int("draw_xp");
    LostXP = params.Int("lost_xp");
    GoalDiffCoinBonus = params.Int("goal_diff_coin_bonus");
    MissionRefreshCost = params.Int("mission_refresh_cost");
    SPRefreshCost = params.Int("sp_refresh_cost");
    ArenaVersion = params.Int("arena_version");
    DBRewardsVersion = params.Int("db_rewards_version");
    ItemsVersion = params.Int("items_version");
    ProductsVersion = params.Int("products_version");
    SkillLevelsVersion = params.Int("skill_level_version");
    LeaderboardVersion = params.Int("leaderboard_version");
    GroupParamsVersion = params.Int("group_params_version");
    BoxesVersion = params.Int("boxes_version");
    LifeRefreshTime = params.Int("life_refresh_time");
    MaxLifeCount = params.Int("max_life_count");
    LifeGemCost = params.Int("life_gem_cost");
    // A minimum that is not even a text is as unreadable as a malformed one: it forces no update and refuses nothing.
    // The badges and store addresses are read the same way: a wrong one costs its own use, not the launch.
    MinIosVersion = OptionalText(params, "min_ios_version");
    MinAndroidVersion = OptionalText(params, "min_android_version");
    ShopMostPopular = OptionalText(params, "shop_most_popular");
    ShopBestValue = OptionalText(params, "shop_best_value");
    ABTestEnabled = params.Bool("ab_test_enabled");
    AndroidStoreUrl = OptionalText(params, "android_store_url");
    IosStoreUrl = OptionalText(params, "ios_store_url");
    VideoPromoReward = params.Int("video_promo_reward");
    NicknameChangePeriod = params.Int("nickname_change_period");
    NewSlotTrophy = params.Int("new_slot_trophy");
    SlotGemAmount = params.Int("slot_gem_amount");
    DefaultBotConfig = Models::ParseTestGroup(params.String("default_bot_group"));
}

}  // namespace qv
