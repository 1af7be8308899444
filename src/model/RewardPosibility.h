#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

class JsonReader;

/// One reward that a box may give.
class RewardPosibility {
public:
    /// The chance in percent; 100 is certain.
    int32_t Pos = 100;
    QVConstants::RewardType Type = QVConstants::RewardType::none;
    /// The lowest and the highest amount.
    std::vector<int32_t> Val{0, 0};
    QVConstants::Rarity Rarity = QVConstants::Rarity::none;
    /// The candidate item ids.
    std::vector<int32_t> ItemId;

    /// The neutral start of a merge of several possibilities.
    RewardPosibility() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit RewardPosibility(const JsonReader& json, bool savedData = false);

    Json ToJson() const;
};

}  // namespace qv
