#include "model/DailyBonusReward.h"

#include <nlohmann/json.hpp>

#include "model/JsonRead.h"

namespace qv {

DailyBonusReward::DailyBonusReward(const JsonReader& json, bool savedData) : Day(json.Int(savedData ? "Day" : "day")) {
    // An absent reward reads as one whose members are all missing.
    const Json empty = Json::object();
    const auto reward = json.OptionalObject(savedData ? "Reward" : "reward");
    Reward = reward ? qv::Reward(*reward, savedData) : qv::Reward(JsonReader(empty), savedData);
}

Json DailyBonusReward::ToJson() const {
    Json json;
    json["Day"] = Day;
    json["Reward"] = Reward.ToJson();
    return json;
}

}  // namespace qv
