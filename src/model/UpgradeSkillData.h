/*
 * Holds the level and balances that a skill upgrade answer brings; `SType` stays at `length` until
 * an answer has been read.
 */
#pragma once

#include <cstdint>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

/// The answer to a skill upgrade.
class UpgradeSkillData {
public:
    QVConstants::SkillType SType = QVConstants::SkillType::length;
    int32_t Level = 0;
    int32_t TotalSp = 0;
    int32_t UserCoin = 0;
    int32_t UserSP = 0;
    int32_t UserPower = 0;

    UpgradeSkillData() = default;
    explicit UpgradeSkillData(const Json& json);
};

}  // namespace qv
