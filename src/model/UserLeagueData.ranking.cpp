/*
 * Applies a coin gain to a ranked group, and tells beforehand whether a gain would lift a member;
 * the forecast relies on Data being sorted.
 */
#include "model/UserLeagueData.h"

#include <algorithm>

#include "model/Saturating.h"

namespace qv {

void UserLeagueData::IncDeltaCoin(std::string_view uId, int32_t dt) {
    if (dt <= 0 || !IsActive()) return;
    for (LeagueUser& user : Data)
        if (user.UId == uId) user.DeltaCoin = SaturatingAdd(user.DeltaCoin, dt);
    // Stable, so a member who only draws level stays below.
    std::stable_sort(Data.begin(), Data.end(),
                     [](const LeagueUser& a, const LeagueUser& b) { return a.DeltaCoin > b.DeltaCoin; });
}

bool UserLeagueData::IsRankIncreased(std::string_view uId, int32_t dt) const {
    if (!IsActive()) return false;
    auto user = std::find_if(Data.begin(), Data.end(), [&](const LeagueUser& u) { return u.UId == uId; });
    if (user == Data.end() || user == Data.begin()) return false;
    // Widened so that the subtraction cannot overflow. With 100 above and 90 here, a gain of 10
    // gives false and 11 gives true.
    return int64_t{std::prev(user)->DeltaCoin} - user->DeltaCoin < dt;
}

}  // namespace qv
