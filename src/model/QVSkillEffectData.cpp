/*
 * Builds a skill effect from a skill name and value or from its saved form, which stores the skill
 * as the enum's integer, so renumbering SkillType would change what saved data means.
 */
#include "model/QVSkillEffectData.h"

#include <nlohmann/json.hpp>

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {

QVSkillEffectData::QVSkillEffectData(std::string_view skillName, int32_t value)
    : SkillType(Models::ParseSkillType(skillName)), Value(value) {}

QVSkillEffectData::QVSkillEffectData(const JsonReader& saved)
    : SkillType(CachedEnum(saved, "SkillType", QVConstants::SkillType::length)), Value(saved.Int("Value")) {}

Json QVSkillEffectData::ToJson() const {
    Json json;
    json["SkillType"] = static_cast<int>(SkillType);
    json["Value"] = Value;
    return json;
}

}  // namespace qv
