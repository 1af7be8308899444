/*
 * Loads, saves and searches the skill table; parsing of both forms is left to `ReadCatalogueSet`.
 */
#include "model/SkillLevelsData.h"

#include <nlohmann/json.hpp>

#include "model/CatalogueSet.h"

namespace qv {

SkillLevelsData::SkillLevelsData(const Json& json, bool savedData) {
    ReadCatalogueSet(json, savedData, "skill_levels", "Levels", Levels, Version);
}

Json SkillLevelsData::ToJson() const {
    Json json;
    // Set up front so that an empty table is saved as [] and not as null.
    json["Levels"] = Json::array();
    for (const auto& element : Levels) json["Levels"].push_back(element.ToJson());
    json["Version"] = Version;
    return json;
}

std::string SkillLevelsData::ToCache() const {
    return CatalogueCacheText(ToJson());
}

// The pointer goes into `Levels` and dangles once that vector changes.
const QVSkillLevel* SkillLevelsData::Find(QVConstants::SkillType type, int32_t level) const {
    for (const auto& row : Levels)
        if (row.SkillType == type && row.Level == level) return &row;
    return nullptr;
}

}  // namespace qv
