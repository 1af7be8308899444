/*
 * Converts one box between JSON and fields; `savedData` picks capitalised cached keys or
 * lower-case server keys, and is passed on so that the rewards are read in the same form.
 */
#include "model/BoxPosibility.h"

#include <nlohmann/json.hpp>

#include "model/RecordLists.h"

namespace qv {

BoxPosibility::BoxPosibility(const JsonReader& json, bool savedData)
    : Id(json.Int(savedData ? "Id" : "id")),
      Title(json.String(savedData ? "Title" : "title")),
      Rewards(ReadListIfAny<RewardPosibility>(json, savedData ? "Rewards" : "rewards", savedData)) {}

Json BoxPosibility::ToJson() const {
    Json json;
    json["Id"] = Id;
    json["Title"] = Title;
    json["Rewards"] = Json::array();
    for (const auto& reward : Rewards) json["Rewards"].push_back(reward.ToJson());
    return json;
}

}  // namespace qv
