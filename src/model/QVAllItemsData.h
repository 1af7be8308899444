#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "model/QVItemData.h"

namespace qv {

/// The item catalogue.
class QVAllItemsData {
public:
    std::vector<QVItemData> Items;
    int32_t Version = 0;

    QVAllItemsData() = default;
    /// The server's form: {"d": {"v": version, "items": [...]}}; a set without "d" or its list is version 0 and empty.
    /// With `savedData`, the cached form of `ToCache`.
    explicit QVAllItemsData(const Json& json, bool savedData = false);

    Json ToJson() const;
    /// Indented JSON of the public fields in declaration order, enumerations as numbers.
    std::string ToCache() const;

    /// The first item with that id, or null.
    const QVItemData* Find(int32_t id) const;
};

}  // namespace qv
