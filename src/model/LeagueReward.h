#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// The prize of a band of ranks.
class LeagueReward {
public:
    /// The first and the last rank of the band, counting from 1.
    std::vector<int32_t> Range;
    int32_t BoxId = 0;

    LeagueReward() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit LeagueReward(const JsonReader& json, bool savedData = false);

    Json ToJson() const;
};

}  // namespace qv
