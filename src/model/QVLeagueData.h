#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "model/LeagueReward.h"

namespace qv {

class JsonReader;

/// One catalogue league.
class QVLeagueData {
public:
    int32_t Id = 0;
    std::string Title;
    std::vector<LeagueReward> Rewards;

    QVLeagueData() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit QVLeagueData(const JsonReader& json, bool savedData = false);

    Json ToJson() const;
};

}  // namespace qv
