#include "model/SkipMissionData.h"

#include "model/JsonRead.h"

namespace qv {

SkipMissionData::SkipMissionData(const Json& json) {
    const JsonReader data(json);
    SkippedId = data.Int("mid");
    NewMissionData = MissionData(data.Object("new_mission"));
    NewGem = data.Int("gem");
}

}  // namespace qv
