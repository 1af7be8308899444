#pragma once

#include <cstdint>

#include "engine/core/Json.h"
#include "model/MissionData.h"

namespace qv {

/// The answer to skipping a mission.
class SkipMissionData {
public:
    int32_t SkippedId = 0;
    MissionData NewMissionData;
    /// The gems left after paying for the skip.
    int32_t NewGem = 0;

    SkipMissionData() = default;
    /// "new_mission" must be an object.
    explicit SkipMissionData(const Json& json);
};

}  // namespace qv
