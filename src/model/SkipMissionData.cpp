#include "model/SkipMissionData.h"

#include "model/JsonRead.h"

namespace qv {

SkipMissionData::SkipMissionData(const Json& json) {
    const JsonReader data(json);
    SkippedId = data.Int("mid");
    NewMissionData = MissionData(data.Object("new_mission"));
    // The balance replaces the player's: an answer without it swaps nothing.
    NewGem = data.RequiredInt("gem");
}

}  // namespace qv
