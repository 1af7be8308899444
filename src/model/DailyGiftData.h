#pragma once

#include <span>

#include "engine/core/Json.h"
#include "model/BoxRewards.h"

namespace qv {

/// The answer to claiming the free gift.
class DailyGiftData {
public:
    BoxRewards Box;

    DailyGiftData() = default;
    /// "box" must be an object.
    DailyGiftData(const Json& json, std::span<const QVItemData> allItems);
};

}  // namespace qv
