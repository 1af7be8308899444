#pragma once

#include <cstdint>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// The state of the daily bonus.
class DailyBonusData {
public:
    bool CanClaim = false;
    /// The current run of daily claims.
    int32_t Streak = 0;

    DailyBonusData() = default;
    explicit DailyBonusData(const JsonReader& json);
};

}  // namespace qv
