#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "model/MissionData.h"

namespace qv {

class JsonReader;

/// The player's daily missions.
class Missions {
public:
    /// In the server's order.
    std::vector<MissionData> Data;
    /// Device-clock epoch seconds at which this set of missions runs out.
    double ExpiresAt = 0;

    Missions() = default;
    /// "data" must be an array.
    Missions(const JsonReader& json, double serverDeltaTimeSec);

    int CompletedCount() const;
    int NotClaimedCount() const;
    /// Every mission claimed, not merely completed; true for none.
    bool IsAllCompleted() const;

    /// The first mission of that id, or null.
    MissionData* Find(int32_t id);
    const MissionData* Find(int32_t id) const;
};

}  // namespace qv
