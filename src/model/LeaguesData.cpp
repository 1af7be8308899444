/*
 * Fills the league catalogue and its version through the shared catalogue reader and writes both
 * back as JSON, from which the cache text is made.
 */
#include "model/LeaguesData.h"

#include <nlohmann/json.hpp>

#include "model/CatalogueSet.h"

namespace qv {

LeaguesData::LeaguesData(const Json& json, bool savedData) {
    ReadCatalogueSet(json, savedData, "leagues", "Leagues", Leagues, Version);
}

Json LeaguesData::ToJson() const {
    Json json;
    // Set before the loop so that an empty catalogue still writes an empty list instead of leaving
    // the key out.
    json["Leagues"] = Json::array();
    for (const auto& element : Leagues) json["Leagues"].push_back(element.ToJson());
    json["Version"] = Version;
    return json;
}

std::string LeaguesData::ToCache() const {
    return CatalogueCacheText(ToJson());
}

}  // namespace qv
