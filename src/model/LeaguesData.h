#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "model/QVLeagueData.h"

namespace qv {

/// The league catalogue.
class LeaguesData {
public:
    std::vector<QVLeagueData> Leagues;
    int32_t Version = 0;

    LeaguesData() = default;
    /// The server's form: {"d": {"v": version, "leagues": [...]}}; a set without "d" or its list is version 0 and
    /// empty.
    /// With `savedData`, the cached form of `ToCache`.
    explicit LeaguesData(const Json& json, bool savedData = false);

    Json ToJson() const;
    /// Indented JSON of the public fields in declaration order, enumerations as numbers.
    std::string ToCache() const;
};

}  // namespace qv
