/*
 * Loads the shop catalogue from either of its two forms, writes it back for the cache and answers
 * lookups by product id. Lookups scan the list in order, so with duplicate ids the first product
 * wins.
 */
#include "model/ProductsData.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "model/CatalogueSet.h"

namespace qv {

ProductsData::ProductsData(const Json& json, bool savedData) {
    ReadCatalogueSet(json, savedData, "products", "Products", Products, Version);
}

Json ProductsData::ToJson() const {
    Json json;
    // Set up front so that an empty catalogue is written as an empty array and not as null.
    json["Products"] = Json::array();
    for (const auto& element : Products) json["Products"].push_back(element.ToJson());
    json["Version"] = Version;
    return json;
}

std::string ProductsData::ToCache() const {
    return CatalogueCacheText(ToJson());
}

void ProductsData::SortContents(std::span<const QVItemData> allItems) {
    for (auto& product : Products) product.SortContent(allItems);
}

bool ProductsData::IsBox(std::string_view pdataProductId) const {
    for (const auto& product : Products) {
        if (product.ProductId != pdataProductId) continue;
        using QVConstants::ShopSection;
        // The first match decides, even if a later duplicate lies in a box section.
        return product.Section == ShopSection::promo || product.Section == ShopSection::booster ||
               product.Section == ShopSection::mixed_box;
    }
    return false;
}

// Dropping const is sound because this overload runs only on a non-const catalogue. The pointer
// lasts until `Products` is reallocated or replaced.
QVProductData* ProductsData::Find(std::string_view productId) {
    return const_cast<QVProductData*>(std::as_const(*this).Find(productId));
}

const QVProductData* ProductsData::Find(std::string_view productId) const {
    for (const auto& product : Products)
        if (product.ProductId == productId) return &product;
    return nullptr;
}

}  // namespace qv
