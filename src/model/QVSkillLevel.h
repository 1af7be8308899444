#pragma once

#include <cstdint>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

class JsonReader;

/// One row of the skill upgrade table.
class QVSkillLevel {
public:
    QVConstants::SkillType SkillType = QVConstants::SkillType::length;
    int32_t Level = 0;
    /// Coins.
    int32_t UpgradeCost = 0;
    /// 0 at the top level.
    int32_t SPForNext = 0;
    int32_t Value = 0;

    QVSkillLevel() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit QVSkillLevel(const JsonReader& json, bool savedData = false);

    Json ToJson() const;
};

}  // namespace qv
