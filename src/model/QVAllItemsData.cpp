/*
 * Loads the item catalogue from the server's form or the cached one, writes the cached form and
 * finds items by id.
 */
#include "model/QVAllItemsData.h"

#include <nlohmann/json.hpp>

#include "model/CatalogueSet.h"

namespace qv {

QVAllItemsData::QVAllItemsData(const Json& json, bool savedData) {
    ReadCatalogueSet(json, savedData, "items", "Items", Items, Version);
}

Json QVAllItemsData::ToJson() const {
    Json json;
    json["Items"] = Json::array();
    for (const auto& element : Items) json["Items"].push_back(element.ToJson());
    json["Version"] = Version;
    return json;
}

std::string QVAllItemsData::ToCache() const {
    return CatalogueCacheText(ToJson());
}

// The result points into `Items`, so replacing or growing the list invalidates it.
const QVItemData* QVAllItemsData::Find(int32_t id) const {
    for (const auto& item : Items)
        if (item.Id == id) return &item;
    return nullptr;
}

}  // namespace qv
