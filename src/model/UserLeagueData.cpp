/*
 * Reads a league standing from JSON, moves its end to the device clock and ranks the members by
 * league coins.
 */
#include "model/UserLeagueData.h"

#include <algorithm>

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {

UserLeagueData::UserLeagueData(const JsonReader& json, double serverDeltaTimeSec)
    : Status(Models::ParseLeaderboardStatus(json.String("status"))),
      ResetTime(json.Double("time") + serverDeltaTimeSec) {
    // An inactive standing keeps its zeros and empty lists.
    if (!IsActive()) return;
    League = json.Int("league");
    LeagueIndex = json.Int("league_index");
    Promotion = json.Int("promotion");
    Relegation = json.Int("relegation");
    Data = ReadListIfAny<LeagueUser>(json, "data");
    // Stable, so members with equal coins keep the server's order.
    std::stable_sort(Data.begin(), Data.end(),
                     [](const LeagueUser& a, const LeagueUser& b) { return a.DeltaCoin > b.DeltaCoin; });
    Rewards = ReadListIfAny<LeagueReward>(json, "rewards");
}

}  // namespace qv
