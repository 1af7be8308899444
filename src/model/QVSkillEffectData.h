#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

class JsonReader;

/// What an item adds to one skill, in percent of the skill's value.
class QVSkillEffectData {
public:
    QVConstants::SkillType SkillType = QVConstants::SkillType::length;
    int32_t Value = 0;

    QVSkillEffectData() = default;
    QVSkillEffectData(std::string_view skillName, int32_t value);
    /// The cached form of `ToJson`.
    explicit QVSkillEffectData(const JsonReader& saved);

    Json ToJson() const;
};

}  // namespace qv
