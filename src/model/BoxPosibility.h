#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "model/RewardPosibility.h"

namespace qv {

class JsonReader;

/// What one reward box can give.
class BoxPosibility {
public:
    int32_t Id = 0;
    /// Text key of the box's name.
    std::string Title;
    std::vector<RewardPosibility> Rewards;

    BoxPosibility() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit BoxPosibility(const JsonReader& json, bool savedData = false);

    Json ToJson() const;
};

}  // namespace qv
