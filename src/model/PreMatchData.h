#pragma once

#include <cstdint>

#include "engine/core/Json.h"

namespace qv {

/// The "pm_data" of the pre-match answer.
class PreMatchData {
public:
    /// The coins as the server holds them after the entry fee.
    int32_t Coin = 0;

    PreMatchData() = default;
    explicit PreMatchData(const Json& json);
};

}  // namespace qv
