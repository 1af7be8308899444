/*
 * Reads the arena catalogue from its server or cached form, writes the cached form and collects
 * unlock items.
 */
#include "model/ArenasData.h"

#include <nlohmann/json.hpp>

#include "model/CatalogueSet.h"

namespace qv {

ArenasData::ArenasData(const Json& json, bool savedData) {
    ReadCatalogueSet(json, savedData, "arenas", "Arenas", Arenas, Version);
}

Json ArenasData::ToJson() const {
    Json json;
    // Set explicitly so that an empty catalogue is written as [] rather than left out.
    json["Arenas"] = Json::array();
    for (const auto& element : Arenas) json["Arenas"].push_back(element.ToJson());
    json["Version"] = Version;
    return json;
}

std::string ArenasData::ToCache() const {
    return CatalogueCacheText(ToJson());
}

std::vector<int32_t> ArenasData::GetUnlockedItemIds(int32_t lastUnlockedArenaId) const {
    std::vector<int32_t> ids;
    for (const auto& arena : Arenas)
        if (arena.Id <= lastUnlockedArenaId) ids.insert(ids.end(), arena.UnlockItems.begin(), arena.UnlockItems.end());
    return ids;
}

}  // namespace qv
