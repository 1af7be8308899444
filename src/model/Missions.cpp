/*
 * Reads the mission list and moves its expiry onto the device clock by adding the delta.
 */
#include "model/Missions.h"

#include "model/RecordLists.h"

namespace qv {

Missions::Missions(const JsonReader& json, double serverDeltaTimeSec)
    : Data(ReadList<MissionData>(json, "data")), ExpiresAt(json.Double("expires_at") + serverDeltaTimeSec) {}

}  // namespace qv
