/*
 * Reads the set of boxes through the shared catalogue reader and writes it back in the cached
 * form, which the constructor accepts again with `savedData`.
 */
#include "model/BoxPosibilities.h"

#include <nlohmann/json.hpp>

#include "model/CatalogueSet.h"

namespace qv {

BoxPosibilities::BoxPosibilities(const Json& json, bool savedData) {
    ReadCatalogueSet(json, savedData, "boxes", "Boxes", Boxes, Version);
}

Json BoxPosibilities::ToJson() const {
    Json json;
    // Set before the loop, so that an empty set still writes its list.
    json["Boxes"] = Json::array();
    for (const auto& element : Boxes) json["Boxes"].push_back(element.ToJson());
    json["Version"] = Version;
    return json;
}

std::string BoxPosibilities::ToCache() const {
    return CatalogueCacheText(ToJson());
}

}  // namespace qv
