#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "model/LeagueUser.h"
#include "model/UserLeagueData.h"

namespace qv {

/// The player's competitive standing: the global top, the friends and the league group.
class LeagueData {
public:
    /// Most trophies first, ties in the server's order.
    std::vector<LeagueUser> Top50;
    UserLeagueData UserLeague;
    /// Most trophies first, ties in the server's order.
    std::vector<LeagueUser> Friends;

    LeagueData() = default;
    LeagueData(const Json& json, double serverDeltaTimeSec);

    void UpdateTrophy(std::string_view uid, int32_t trophy);
    /// Re-sorts nothing.
    void UpdateSelectedBar(std::string_view uid, int32_t barId);
    /// `d` holds the synchronised "friends" array.
    void UpdateWithSyncFbFriendsRes(const Json& d);

    /// Most trophies first, ties kept in their order.
    static void SortByTrophy(std::vector<LeagueUser>& users);
};

}  // namespace qv
