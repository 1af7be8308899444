#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "model/QVSkillLevel.h"

namespace qv {

/// The skill upgrade table.
class SkillLevelsData {
public:
    std::vector<QVSkillLevel> Levels;
    int32_t Version = 0;

    SkillLevelsData() = default;
    /// The server's form: {"d": {"v": version, "skill_levels": [...]}}; a set without "d" or its list is version 0 and
    /// empty.
    /// With `savedData`, the cached form of `ToCache`.
    explicit SkillLevelsData(const Json& json, bool savedData = false);

    Json ToJson() const;
    /// Indented JSON of the public fields in declaration order, enumerations as numbers.
    std::string ToCache() const;

    /// The first row of that skill and level, or null.
    const QVSkillLevel* Find(QVConstants::SkillType type, int32_t level) const;
};

}  // namespace qv
