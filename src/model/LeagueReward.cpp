/*
 * Reads the prize of a rank band under one of two key spellings and writes the capitalised one,
 * which is read back with `savedData` set.
 */
#include "model/LeagueReward.h"

#include <nlohmann/json.hpp>

#include "model/RecordLists.h"

namespace qv {

LeagueReward::LeagueReward(const JsonReader& json, bool savedData)
    : Range(IntArrayIfAny(json, savedData ? "Range" : "range")), BoxId(json.Int(savedData ? "BoxId" : "box_id")) {}

Json LeagueReward::ToJson() const {
    Json json;
    json["Range"] = Range;
    json["BoxId"] = BoxId;
    return json;
}

}  // namespace qv
