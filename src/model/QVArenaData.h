#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// One catalogue arena; ids 1 to 9 make three base arenas of three sub-arenas.
class QVArenaData {
public:
    int32_t Id = 0;
    /// The coin entry fee of a match here.
    int32_t Bet = 0;
    float XPMultiplayer = 0;
    float UnlockTrophy = 0;
    std::string Title;
    std::vector<int32_t> UnlockItems;
    int32_t BaseArenaId = 0;
    int32_t SubArenaId = 0;

    QVArenaData() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit QVArenaData(const JsonReader& json, bool savedData = false);

    Json ToJson() const;

private:
    void DeriveArenaIds();
};

}  // namespace qv
