/*
 * Builds the trophy standings from a server answer and later swaps in a newly synchronised friend
 * list, sorting each trophy list as it arrives.
 */
#include "model/LeagueData.h"

#include "model/RecordLists.h"

namespace qv {

LeagueData::LeagueData(const Json& json, double serverDeltaTimeSec) {
    const JsonReader data(json);
    Top50 = ReadListIfAny<LeagueUser>(data, "top_50");
    SortByTrophy(Top50);
    if (const auto league = data.OptionalObject("league")) UserLeague = UserLeagueData(*league, serverDeltaTimeSec);
    Friends = ReadListIfAny<LeagueUser>(data, "friends");
    SortByTrophy(Friends);
}

void LeagueData::UpdateWithSyncFbFriendsRes(const Json& d) {
    // Read and sorted aside first, so an answer that fails to read leaves the old `Friends` in
    // place.
    auto friends = ReadList<LeagueUser>(JsonReader(d), "friends");
    SortByTrophy(friends);
    Friends = std::move(friends);
}

}  // namespace qv
