#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Json.h"
#include "model/BoxRewards.h"

namespace qv {

/// The answer to claiming a mission.
class ClaimMissionData {
public:
    int32_t MissionId = 0;
    qv::BoxRewards BoxRewards;

    ClaimMissionData() = default;
    /// "rewards" must be an object.
    ClaimMissionData(const Json& json, std::span<const QVItemData> allItems);
};

}  // namespace qv
