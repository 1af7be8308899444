#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "model/QVSkillEffectData.h"

namespace qv {

class JsonReader;

/// One catalogue item: a booster, a bar skin, a support item or a skill stone.
class QVItemData {
public:
    int32_t Id = 0;
    QVConstants::Rarity Rarity = QVConstants::Rarity::none;
    QVConstants::RewardType CostType = QVConstants::RewardType::none;
    int32_t Cost = 0;
    std::string Title;
    QVConstants::ItemType ItemType = QVConstants::ItemType::booster;
    QVConstants::ItemClass ItemClass = QVConstants::ItemClass::none;
    std::vector<QVSkillEffectData> SkillEffects;

    QVItemData() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit QVItemData(const JsonReader& json, bool savedData = false);

    Json ToJson() const;
};

}  // namespace qv
