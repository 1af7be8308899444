/*
 * Converts a box's possible reward between the server's form, the cached form and the fields.
 * Enumerations are names on the wire and numbers in the cache.
 */
#include "model/RewardPosibility.h"

#include <nlohmann/json.hpp>

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {

RewardPosibility::RewardPosibility(const JsonReader& json, bool savedData) {
    if (savedData) {
        Pos = json.Int("Pos");
        Type = CachedEnum(json, "Type", QVConstants::RewardType::none);
        // An absent list replaces the {0, 0} default with an empty one, so check the size of `Val`
        // before indexing it.
        Val = IntArrayIfAny(json, "Val");
        Rarity = CachedEnum(json, "Rarity", QVConstants::Rarity::none);
        ItemId = IntArrayIfAny(json, "ItemId");
        return;
    }
    Pos = json.Int("pos");
    Type = Models::ParseRewardType(json.String("type"));
    Val = IntArrayIfAny(json, "val");
    Rarity = Models::ParseRarity(json.String("rarity"));
    ItemId = IntArrayIfAny(json, "item_id");
}

Json RewardPosibility::ToJson() const {
    Json json;
    json["Pos"] = Pos;
    json["Type"] = static_cast<int>(Type);
    json["Val"] = Val;
    json["Rarity"] = static_cast<int>(Rarity);
    json["ItemId"] = ItemId;
    return json;
}

}  // namespace qv
