#pragma once

#include "frame/QVConstants.h"

namespace qv {

class JsonReader;

/// The player's state in one skill.
struct UserSkillLevel {
    QVConstants::SkillType SkillType = QVConstants::SkillType::time;
    int Level = 0;
    bool IsStone = false;
    int TotalSp = 0;

    UserSkillLevel() = default;
    explicit UserSkillLevel(const JsonReader& json);
};

}  // namespace qv
