/*
 * Turns the array of reported mission counts into records, which `MissionNotice::Apply` can then
 * write into the missions.
 */
#include "model/MissionCompletion.h"

#include "model/RecordLists.h"

namespace qv {

MissionCompletion::MissionCompletion(const JsonReader& json) : Id(json.Int("id")), Completed(json.Int("completed")) {}

std::vector<MissionCompletion> MissionCompletion::ReadAll(const Json& array) {
    return ReadArray<MissionCompletion>(array, "missions_comp");
}

}  // namespace qv
