/*
 * Reads a reward from the server's form or the cached form and writes the cached one.
 */
#include "model/Reward.h"

#include <nlohmann/json.hpp>

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {
namespace {

bool NamesAnItem(QVConstants::RewardType type) {
    return type == QVConstants::RewardType::item || type == QVConstants::RewardType::box;
}

}  // namespace

Reward::Reward(const JsonReader& json, bool savedData) {
    if (savedData) {
        RewardType = CachedEnum(json, "RewardType", QVConstants::RewardType::none);
        // Other reward types leave `ItemId` at 0, whatever the JSON holds under that key.
        if (NamesAnItem(RewardType)) ItemId = json.Int("ItemId");
        Amount = json.Int("Amount");
        return;
    }
    RewardType = Models::ParseRewardType(json.String("type"));
    if (NamesAnItem(RewardType)) ItemId = json.Int("item_id");
    Amount = json.Int("amount");
}

Json Reward::ToJson() const {
    Json json;
    json["RewardType"] = static_cast<int>(RewardType);
    // Written for each type, although the reader takes it back just for items and boxes.
    json["ItemId"] = ItemId;
    json["Amount"] = Amount;
    return json;
}

}  // namespace qv
