#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "frame/QVConstants.h"
#include "model/Reward.h"

namespace qv {

/// Rewards that fly from a screen point to a page header.
class RewardsAnimData {
public:
    Vec2 StartPos{};
    std::vector<Reward> Rewards;
    QVConstants::HeaderType Type = QVConstants::HeaderType::none;

    RewardsAnimData() = default;
    RewardsAnimData(Vec2 startPos, std::vector<Reward> rewards,
                    QVConstants::HeaderType type = QVConstants::HeaderType::none)
        : StartPos(startPos), Rewards(std::move(rewards)), Type(type) {}
};

}  // namespace qv
