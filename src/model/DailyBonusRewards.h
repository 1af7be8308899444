#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "model/DailyBonusReward.h"

namespace qv {

/// The reward of each day of the daily bonus.
class DailyBonusRewards {
public:
    std::vector<DailyBonusReward> DBRewards;
    int32_t Version = 0;

    DailyBonusRewards() = default;
    /// The server's form: {"d": {"v": version, "db_rewards": [...]}}; a set without "d" or its list is version 0 and
    /// empty.
    /// With `savedData`, the cached form of `ToCache`.
    explicit DailyBonusRewards(const Json& json, bool savedData = false);

    Json ToJson() const;
    /// Indented JSON of the public fields in declaration order, enumerations as numbers.
    std::string ToCache() const;
};

}  // namespace qv
