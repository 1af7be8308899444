#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// A mission's new count, as the post-match answer reports it under "missions_comp".
class MissionCompletion {
public:
    int32_t Id = 0;
    int32_t Completed = 0;

    MissionCompletion() = default;
    MissionCompletion(int32_t id, int32_t completed) : Id(id), Completed(completed) {}
    explicit MissionCompletion(const JsonReader& json);

    /// Every entry of the array; refuses one that is no object.
    static std::vector<MissionCompletion> ReadAll(const Json& array);
};

}  // namespace qv
