/*
 * Reads which mission was claimed, 0 if the key is absent, and its sorted rewards.
 */
#include "model/ClaimMissionData.h"

#include "model/JsonRead.h"

namespace qv {

ClaimMissionData::ClaimMissionData(const Json& json, std::span<const QVItemData> allItems) {
    const JsonReader data(json);
    MissionId = data.Int("mid");
    BoxRewards = qv::BoxRewards(data.Object("rewards"), allItems);
}

}  // namespace qv
