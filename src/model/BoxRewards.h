#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Json.h"
#include "model/Reward.h"

namespace qv {

class JsonReader;

class QVItemData;

/// The opened contents of a box, its rewards sorted for display by the reward sort index.
class BoxRewards {
public:
    /// -1 for a bundle that is no box.
    int32_t Id = -1;
    std::vector<Reward> Rewards;

    BoxRewards() = default;
    BoxRewards(const JsonReader& json, std::span<const QVItemData> allItems);
    BoxRewards(std::vector<Reward> rewards, std::span<const QVItemData> allItems);
};

}  // namespace qv
