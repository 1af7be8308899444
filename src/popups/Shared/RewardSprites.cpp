/*
 * Maps a reward to a sprite path by its type, with items looked up in the table and boxes picked
 * by id.
 */
#include "popups/Shared/RewardSprites.h"

#include "engine/core/Log.h"
#include "model/Reward.h"

namespace qv {

using QVConstants::RewardType;

std::string RewardSprites::For(const Reward& reward) const {
    switch (reward.RewardType) {
        case RewardType::gem: return "icons/gem";
        case RewardType::sp: return "icons/skill_point";
        case RewardType::life: return "icons/life";
        case RewardType::xp: return "icons/xp";
        case RewardType::trophy: return "icons/trophy";
        case RewardType::box: return Box(reward.ItemId);
        case RewardType::item:
            // Item 3 reads Items[2]; an id outside the table or with an empty entry falls through
            // to the warning.
            if (reward.ItemId >= 1 && static_cast<size_t>(reward.ItemId) <= Items.size() &&
                !Items[reward.ItemId - 1].empty())
                return Items[reward.ItemId - 1];
            Log::Warning("No sprite for item {}", reward.ItemId);
            return {};
        default: return "icons/coin";
    }
}

std::string RewardSprites::Box(int boxId) {
    // The second modulo keeps ids below 1 in range: 9 gives box_1 and 0 gives box_8.
    const int index = ((boxId - 1) % 8 + 8) % 8;
    return "icons/box_" + std::to_string(index + 1);
}

}  // namespace qv
