#pragma once

#include <cstdint>

#include "engine/core/Json.h"

namespace qv {

/// The answer to a skill reset.
class ResetSkillsData {
public:
    int32_t SkillPoints = 0;
    int32_t Gem = 0;
    int32_t Power = 0;

    ResetSkillsData() = default;
    explicit ResetSkillsData(const Json& json);
};

}  // namespace qv
