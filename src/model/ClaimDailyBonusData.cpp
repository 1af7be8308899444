/*
 * Splits the answer into the new bonus state and the sorted rewards.
 */
#include "model/ClaimDailyBonusData.h"

#include "model/JsonRead.h"

namespace qv {

ClaimDailyBonusData::ClaimDailyBonusData(const Json& json, std::span<const QVItemData> allItems) {
    const JsonReader data(json);
    DailyBonus = DailyBonusData(data.Object("daily_bonus"));
    // The `qv::` is needed because the member of the same name hides the type here.
    BoxRewards = qv::BoxRewards(data.Object("rewards"), allItems);
}

}  // namespace qv
