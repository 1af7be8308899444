#pragma once

#include <cstdint>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// The player's experience level (server "level", "shop_level", "level_data").
class LevelData {
public:
    int32_t Xp = 0;
    int32_t Level = 0;
    int32_t XpForNext = 0;
    int32_t XpCompleted = 0;

    LevelData() = default;
    explicit LevelData(const JsonReader& json);

    /// The highest level has nothing left to gain.
    bool IsLast() const { return XpForNext <= 0; }
};

}  // namespace qv
