#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "model/BoxPosibility.h"

namespace qv {

/// The possible contents of every reward box.
class BoxPosibilities {
public:
    std::vector<BoxPosibility> Boxes;
    int32_t Version = 0;

    BoxPosibilities() = default;
    /// The server's form: {"d": {"v": version, "boxes": [...]}}; a set without "d" or its list is version 0 and empty.
    /// With `savedData`, the cached form of `ToCache`.
    explicit BoxPosibilities(const Json& json, bool savedData = false);

    Json ToJson() const;
    /// Indented JSON of the public fields in declaration order, enumerations as numbers.
    std::string ToCache() const;
};

}  // namespace qv
