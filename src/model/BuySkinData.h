#pragma once

#include <cstdint>

#include "engine/core/Json.h"

namespace qv {

/// The answer to buying a bar skin.
class BuySkinData {
public:
    int32_t Coin = 0;
    int32_t Gem = 0;
    int32_t ItemId = 0;

    BuySkinData() = default;
    explicit BuySkinData(const Json& json);
};

}  // namespace qv
