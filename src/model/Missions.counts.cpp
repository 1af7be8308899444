/*
 * Answers counts and lookups by scanning the mission list on each call, so the results follow
 * changes to the missions at once.
 */
#include "model/Missions.h"

#include <algorithm>
#include <utility>

namespace qv {

int Missions::CompletedCount() const {
    return static_cast<int>(
        std::count_if(Data.begin(), Data.end(), [](const MissionData& m) { return m.IsCompleted(); }));
}

int Missions::NotClaimedCount() const {
    return static_cast<int>(
        std::count_if(Data.begin(), Data.end(), [](const MissionData& m) { return m.IsCompleted() && !m.Claimed; }));
}

// Looks at `Claimed` alone: one completed mission with its reward unclaimed makes this false. An
// empty list gives true.
bool Missions::IsAllCompleted() const {
    return std::all_of(Data.begin(), Data.end(), [](const MissionData& m) { return m.Claimed; });
}

MissionData* Missions::Find(int32_t id) {
    // Shares the search of the const overload; the cast only restores the write access that this
    // non-const object already had.
    return const_cast<MissionData*>(std::as_const(*this).Find(id));
}

const MissionData* Missions::Find(int32_t id) const {
    // If an id occurs twice, the first mission in the list is the one found.
    auto mission = std::find_if(Data.begin(), Data.end(), [id](const MissionData& m) { return m.Id == id; });
    return mission == Data.end() ? nullptr : &*mission;
}

}  // namespace qv
