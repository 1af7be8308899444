#pragma once

#include <cstdint>

#include "engine/core/Json.h"
#include "model/Reward.h"

namespace qv {

class JsonReader;

/// One day of the daily bonus.
class DailyBonusReward {
public:
    /// From 1.
    int32_t Day = 0;
    qv::Reward Reward;

    DailyBonusReward() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit DailyBonusReward(const JsonReader& json, bool savedData = false);

    Json ToJson() const;
};

}  // namespace qv
