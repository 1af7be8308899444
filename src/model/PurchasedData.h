#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "model/BoxRewards.h"

namespace qv {

/// The answer to a purchase.
class PurchasedData {
public:
    std::string ProductId;
    QVConstants::Currency Currency = QVConstants::Currency::gem;
    int32_t Cost = 0;
    BoxRewards Box;

    PurchasedData() = default;
    /// "box" must be an object.
    PurchasedData(const Json& json, std::span<const QVItemData> allItems);
};

}  // namespace qv
