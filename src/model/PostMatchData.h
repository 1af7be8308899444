#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Json.h"
#include "model/LevelData.h"
#include "model/Reward.h"
#include "model/UserCampaignData.h"
#include "model/VideoPromoData.h"

namespace qv {

/// The "pm_data" of the post-match answer: what the match earned.
class PostMatchData {
public:
    int32_t DeltaXP = 0;
    qv::LevelData LevelData;
    int32_t WinCoin = 0;
    int32_t GoalCoin = 0;
    /// Above 0 counts as a won match.
    int32_t DeltaTrophy = 0;
    std::optional<UserCampaignData> CampData;
    std::optional<VideoPromoData> VideoPromo;
    std::vector<Reward> LevelUpRewards;
    int32_t BoosterSlotCount = 0;
    std::vector<int32_t> SelectedBoosters;

    PostMatchData() = default;
    /// "campaign" and "video_promo" must be an object or "undefined"; "level_up_rewards" and "selected_boosters"
    /// must be arrays.
    PostMatchData(const Json& json, double serverDeltaTimeSec);
};

}  // namespace qv
