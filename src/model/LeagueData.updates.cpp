/*
 * Applies changes of a single player to the lists of a standing. The same player can stand in
 * several lists as separate records, so an update looks the id up in each list it covers and
 * passes over those that lack it. `UpdateTrophy` covers the top and the friends,
 * `UpdateSelectedBar` also an active league group.
 */
#include "model/LeagueData.h"

#include <algorithm>

namespace qv {
namespace {

LeagueUser* FindUser(std::vector<LeagueUser>& users, std::string_view uid) {
    auto user = std::find_if(users.begin(), users.end(), [&](const LeagueUser& u) { return u.UId == uid; });
    return user == users.end() ? nullptr : &*user;
}

void SetTrophy(std::vector<LeagueUser>& users, std::string_view uid, int32_t trophy) {
    LeagueUser* user = FindUser(users, uid);
    if (!user) return;
    user->Trophy = trophy;
    // The sort moves records between slots, so `user` may point at another player afterwards.
    LeagueData::SortByTrophy(users);
}

}  // namespace

void LeagueData::SortByTrophy(std::vector<LeagueUser>& users) {
    // Trophies of 50, 70, 50 become 70, 50, 50, with the two 50s in their former order.
    std::stable_sort(users.begin(), users.end(),
                     [](const LeagueUser& a, const LeagueUser& b) { return a.Trophy > b.Trophy; });
}

void LeagueData::UpdateTrophy(std::string_view uid, int32_t trophy) {
    SetTrophy(Top50, uid, trophy);
    SetTrophy(Friends, uid, trophy);
}

void LeagueData::UpdateSelectedBar(std::string_view uid, int32_t barId) {
    if (LeagueUser* user = FindUser(Top50, uid)) user->SelectedBar = barId;
    if (LeagueUser* user = FindUser(Friends, uid)) user->SelectedBar = barId;
    if (!UserLeague.IsActive()) return;
    if (LeagueUser* user = FindUser(UserLeague.Data, uid)) user->SelectedBar = barId;
}

}  // namespace qv
