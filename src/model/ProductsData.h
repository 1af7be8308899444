#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "model/QVProductData.h"

namespace qv {

/// The shop catalogue.
class ProductsData {
public:
    std::vector<QVProductData> Products;
    int32_t Version = 0;

    ProductsData() = default;
    /// The server's form: {"d": {"v": version, "products": [...]}}; a set without "d" or its list is version 0 and
    /// empty.
    /// With `savedData`, the cached form of `ToCache`.
    explicit ProductsData(const Json& json, bool savedData = false);

    Json ToJson() const;
    /// Indented JSON of the public fields in declaration order, enumerations as numbers.
    std::string ToCache() const;

    void SortContents(std::span<const QVItemData> allItems);
    /// Whether the first product of that id opens a box: promo, booster and mixed box sections; false for none.
    bool IsBox(std::string_view pdataProductId) const;
    /// The first product of that id, or null.
    QVProductData* Find(std::string_view productId);
    const QVProductData* Find(std::string_view productId) const;
};

}  // namespace qv
