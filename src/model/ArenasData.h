#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "model/QVArenaData.h"

namespace qv {

/// The arena catalogue.
class ArenasData {
public:
    std::vector<QVArenaData> Arenas;
    int32_t Version = 0;

    ArenasData() = default;
    /// The server's form: {"d": {"v": version, "arenas": [...]}}; a set without "d" or its list is version 0 and empty.
    /// With `savedData`, the cached form of `ToCache`.
    explicit ArenasData(const Json& json, bool savedData = false);

    Json ToJson() const;
    /// Indented JSON of the public fields in declaration order, enumerations as numbers.
    std::string ToCache() const;

    /// The unlock items of every arena up to the given id, in the set's order; duplicates stay.
    std::vector<int32_t> GetUnlockedItemIds(int32_t lastUnlockedArenaId) const;
};

}  // namespace qv
