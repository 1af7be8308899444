#pragma once

#include <cstdint>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

class JsonReader;

/// One reward, as answers grant it and the catalogue lists it.
class Reward {
public:
    QVConstants::RewardType RewardType = QVConstants::RewardType::none;
    /// Meaningful for item and box rewards only.
    int32_t ItemId = 0;
    int32_t Amount = 0;

    Reward() = default;
    Reward(QVConstants::RewardType type, int32_t itemId, int32_t amount)
        : RewardType(type), ItemId(itemId), Amount(amount) {}
    /// With `savedData`, the cached form of `ToJson`.
    explicit Reward(const JsonReader& json, bool savedData = false);

    Json ToJson() const;
};

}  // namespace qv
