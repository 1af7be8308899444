#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "model/Reward.h"

namespace qv {

/// One announcement of the notification centre.
class AnnouncementData {
public:
    int32_t Id = 0;
    bool Acted = false;
    QVConstants::AnnType Type = QVConstants::AnnType::info;
    std::string Title;
    /// With numbered placeholders {0}, {1}, ... for the texts of `LocalizationData`.
    std::string Desc;
    std::string FullDesc;
    std::vector<Reward> Rewards;
    std::vector<std::string> LocalizationData;

    AnnouncementData() = default;
    /// "rewards" and "data" must be arrays.
    explicit AnnouncementData(const Json& json);
};

}  // namespace qv
