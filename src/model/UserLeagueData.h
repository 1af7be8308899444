#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "model/LeagueReward.h"
#include "model/LeagueUser.h"

namespace qv {

class JsonReader;

/// The player's league group; only an active standing has one.
class UserLeagueData {
public:
    QVConstants::LeaderboardStatus Status = QVConstants::LeaderboardStatus::not_setted;
    /// Device-clock epoch second at which the league period ends.
    double ResetTime = 0;
    int32_t League = 0;
    int32_t LeagueIndex = 0;
    /// Percent of the group, from the top.
    int32_t Promotion = 0;
    /// Percent of the group, from the bottom.
    int32_t Relegation = 0;
    /// Most league coins first.
    std::vector<LeagueUser> Data;
    std::vector<LeagueReward> Rewards;

    UserLeagueData() = default;
    UserLeagueData(const JsonReader& json, double serverDeltaTimeSec);

    bool IsActive() const { return Status == QVConstants::LeaderboardStatus::active; }
    /// Adds a positive gain to the member's league coins and ranks the group again.
    void IncDeltaCoin(std::string_view uId, int32_t dt);
    /// Whether the gain takes the member past the one just above; drawing level is no rise.
    bool IsRankIncreased(std::string_view uId, int32_t dt) const;
};

}  // namespace qv
