/*
 * Builds an item from either of two JSON forms and writes one of them back. The server form has
 * lower-case keys and names its enum values as text, which the Models parsers convert; the cached
 * form uses the member names as keys and stores enums as integers. ToJson produces the cached
 * form, so its keys and the savedData branch of the constructor have to change together.
 */
#include "model/QVItemData.h"

#include <nlohmann/json.hpp>

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {
namespace {

// The server sends effects as one object keyed by skill name, so the result follows the order of
// ALL_SKILLS, not that of the JSON. An absent object gives an empty list, and a skill with value 0
// is left out.
std::vector<QVSkillEffectData> ReadSkillEffects(const JsonReader& item) {
    std::vector<QVSkillEffectData> effects;
    const auto object = item.OptionalObject("skill_effects");
    if (!object) return effects;
    for (std::string_view skill : QVConstants::ALL_SKILLS)
        if (const int value = object->Int(skill); value != 0) effects.emplace_back(skill, value);
    return effects;
}

}  // namespace

QVItemData::QVItemData(const JsonReader& json, bool savedData) {
    if (savedData) {
        Id = json.Int("Id");
        Rarity = CachedEnum(json, "Rarity", QVConstants::Rarity::none);
        CostType = CachedEnum(json, "CostType", QVConstants::RewardType::none);
        Cost = json.Int("Cost");
        Title = json.String("Title");
        ItemType = CachedEnum(json, "ItemType", QVConstants::ItemType::booster);
        ItemClass = CachedEnum(json, "ItemClass", QVConstants::ItemClass::none);
        SkillEffects = ReadListIfAny<QVSkillEffectData>(json, "SkillEffects");
        return;
    }
    Id = json.Int("id");
    Rarity = Models::ParseRarity(json.String("rarity"));
    CostType = Models::ParseRewardType(json.String("cost_type"));
    Cost = json.Int("cost");
    Title = json.String("title");
    ItemType = Models::ParseItemType(json.String("type"));
    ItemClass = Models::ParseItemClass(json.String("item_class"));
    SkillEffects = ReadSkillEffects(json);
}

Json QVItemData::ToJson() const {
    Json json;
    json["Id"] = Id;
    json["Rarity"] = static_cast<int>(Rarity);
    json["CostType"] = static_cast<int>(CostType);
    json["Cost"] = Cost;
    json["Title"] = Title;
    json["ItemType"] = static_cast<int>(ItemType);
    json["ItemClass"] = static_cast<int>(ItemClass);
    // Made an array first, so that an item without effects is saved with [] and not without the
    // key.
    json["SkillEffects"] = Json::array();
    for (const auto& effect : SkillEffects) json["SkillEffects"].push_back(effect.ToJson());
    return json;
}

}  // namespace qv
