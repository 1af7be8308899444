/*
 * Reads the daily rewards through the shared catalogue reader and writes them in the cached form,
 * which the constructor accepts again with `savedData`.
 */
#include "model/DailyBonusRewards.h"

#include <nlohmann/json.hpp>

#include "model/CatalogueSet.h"

namespace qv {

DailyBonusRewards::DailyBonusRewards(const Json& json, bool savedData) {
    ReadCatalogueSet(json, savedData, "db_rewards", "DBRewards", DBRewards, Version);
}

Json DailyBonusRewards::ToJson() const {
    Json json;
    // Set before the loop, so that an empty set still writes its list.
    json["DBRewards"] = Json::array();
    for (const auto& element : DBRewards) json["DBRewards"].push_back(element.ToJson());
    json["Version"] = Version;
    return json;
}

std::string DailyBonusRewards::ToCache() const {
    return CatalogueCacheText(ToJson());
}

}  // namespace qv
