/*
 * Turns one skill row into JSON and back. The server's form has snake_case keys and the skill as
 * text, while the cached form mirrors the field names and stores the skill as a number.
 */
#include "model/QVSkillLevel.h"

#include <nlohmann/json.hpp>

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {

QVSkillLevel::QVSkillLevel(const JsonReader& json, bool savedData) {
    if (savedData) {
        // Without the key the skill stays `length`; a number outside the enumeration is refused by
        // `CachedEnum`.
        SkillType = CachedEnum(json, "SkillType", QVConstants::SkillType::length);
        Level = json.Int("Level");
        UpgradeCost = json.Int("UpgradeCost");
        SPForNext = json.Int("SPForNext");
        Value = json.Int("Value");
        return;
    }
    SkillType = Models::ParseSkillType(json.String("skill_type"));
    Level = json.Int("level");
    UpgradeCost = json.Int("upgrade_cost");
    SPForNext = json.Int("sp_for_next");
    Value = json.Int("value");
}

Json QVSkillLevel::ToJson() const {
    Json json;
    json["SkillType"] = static_cast<int>(SkillType);
    json["Level"] = Level;
    json["UpgradeCost"] = UpgradeCost;
    json["SPForNext"] = SPForNext;
    json["Value"] = Value;
    return json;
}

}  // namespace qv
