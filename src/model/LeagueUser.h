#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// One ranked player of a leaderboard.
class LeagueUser {
public:
    std::string UId;
    std::string Nickname;
    int32_t Trophy = 0;
    /// League coins of the current period.
    int32_t DeltaCoin = 0;
    /// -1 unless the server gives one above 0.
    int32_t Rank = -1;
    int32_t League = 0;
    /// The bar skin shown beside the player; 1 unless the server gives one above 0.
    int32_t SelectedBar = 1;

    LeagueUser() = default;
    explicit LeagueUser(const JsonReader& json);
};

}  // namespace qv
