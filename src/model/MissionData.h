#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "model/Reward.h"

namespace qv {

class JsonReader;

/// One daily mission.
class MissionData {
public:
    /// Named by the claim and skip commands.
    int32_t Id = 0;
    QVConstants::MissionType Type = QVConstants::MissionType::none;
    QVConstants::MissionBaseType BaseType = QVConstants::MissionBaseType::standart;
    int32_t Completed = 0;
    int32_t Target = 0;
    bool Claimed = false;
    std::string Title;
    std::string Description;
    QVConstants::Rarity Rarity = QVConstants::Rarity::none;
    std::vector<Reward> Rewards;

    MissionData() = default;
    /// "rewards" must be an array.
    explicit MissionData(const JsonReader& json);

    bool IsCompleted() const { return Completed >= Target; }
};

}  // namespace qv
