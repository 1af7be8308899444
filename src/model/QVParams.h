#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

/// The server's game parameters: one flat object, without the "d" envelope of the catalogue sets.
class QVParams {
public:
    int32_t WinXP = 0;
    int32_t DrawXP = 0;
    int32_t LostXP = 0;
    int32_t GoalDiffCoinBonus = 0;
    /// Gems to replace a daily mission.
    int32_t MissionRefreshCost = 0;
    /// Gems to reset the skills.
    int32_t SPRefreshCost = 0;
    int32_t ArenaVersion = 0;
    int32_t DBRewardsVersion = 0;
    int32_t ItemsVersion = 0;
    int32_t ProductsVersion = 0;
    int32_t SkillLevelsVersion = 0;
    int32_t LeaderboardVersion = 0;
    int32_t GroupParamsVersion = 0;
    int32_t BoxesVersion = 0;
    int32_t LifeRefreshTime = 0;
    int32_t MaxLifeCount = 0;
    int32_t LifeGemCost = 0;
    std::optional<std::string> MinIosVersion;
    /// An older installed version must update.
    std::optional<std::string> MinAndroidVersion;
    std::optional<std::string> ShopMostPopular;
    std::optional<std::string> ShopBestValue;
    bool ABTestEnabled = false;
    std::optional<std::string> AndroidStoreUrl;
    std::optional<std::string> IosStoreUrl;
    int32_t VideoPromoReward = 0;
    /// Seconds after a nickname change before the next one is allowed.
    int32_t NicknameChangePeriod = 0;
    /// Trophies that open the third booster slot.
    int32_t NewSlotTrophy = 0;
    /// Gems that open the fourth booster slot.
    int32_t SlotGemAmount = 0;
    QVConstants::TestGroups DefaultBotConfig = QVConstants::TestGroups::none;

    QVParams() = default;
    explicit QVParams(const Json& json);
};

}  // namespace qv
