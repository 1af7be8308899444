/*
 * Writes one line of the match report, giving the mission type by name and not by number.
 */
#include "model/MissionProgress.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"

namespace qv {

Json MissionProgress::ToJson() const {
    Json json;
    json["type"] = std::string(EnumName(MType));
    json["delta"] = Delta;
    return json;
}

}  // namespace qv
