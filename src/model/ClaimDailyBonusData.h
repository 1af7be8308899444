#pragma once

#include <span>

#include "engine/core/Json.h"
#include "model/BoxRewards.h"
#include "model/DailyBonusData.h"

namespace qv {

/// The answer to claiming the daily bonus.
class ClaimDailyBonusData {
public:
    DailyBonusData DailyBonus;
    qv::BoxRewards BoxRewards;

    ClaimDailyBonusData() = default;
    /// "daily_bonus" and "rewards" must be objects.
    ClaimDailyBonusData(const Json& json, std::span<const QVItemData> allItems);
};

}  // namespace qv
