/*
 * Ranks rewards for display and sorts them by rank. The item table is needed because a reward
 * carries just an item id, not its kind or rarity.
 */
#include "model/RewardSortIndex.h"

#include <algorithm>

#include "model/QVItemData.h"
#include "model/Reward.h"

namespace qv::QVConstants {

int GetRewardSortIndex(const Reward& reward, std::span<const QVItemData> allItems) {
    switch (reward.RewardType) {
        case RewardType::gem: return 97;
        case RewardType::sp: return 98;
        case RewardType::item: break;
        default: return 0;
    }
    auto item =
        std::find_if(allItems.begin(), allItems.end(), [&](const QVItemData& i) { return i.Id == reward.ItemId; });
    if (item == allItems.end()) return 0;
    if (item->ItemType == ItemType::bar_skin) return 99;
    // Rarity 1 gives 3 and rarity 5 gives 7, well below the gems' 97.
    if (item->ItemType == ItemType::booster) return static_cast<int>(item->Rarity) + 2;
    return 0;
}

void SortRewards(std::span<Reward> rewards, std::span<const QVItemData> allItems) {
    // For example, gem, sp, coins rank 97, 98, 0 and end as coins, gem, sp.
    std::stable_sort(rewards.begin(), rewards.end(), [&](const Reward& a, const Reward& b) {
        return GetRewardSortIndex(a, allItems) < GetRewardSortIndex(b, allItems);
    });
}

}  // namespace qv::QVConstants
