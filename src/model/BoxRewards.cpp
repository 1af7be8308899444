/*
 * Builds a sorted reward bundle either from a server record or from a ready list. Both
 * constructors sort as their last step, so `allItems` is needed even for a ready list.
 */
#include "model/BoxRewards.h"

#include "model/RecordLists.h"
#include "model/RewardSortIndex.h"

namespace qv {

BoxRewards::BoxRewards(const JsonReader& json, std::span<const QVItemData> allItems)
    : Id(json.Int("box_id")), Rewards(ReadListIfAny<Reward>(json, "rewards")) {
    QVConstants::SortRewards(Rewards, allItems);
}

BoxRewards::BoxRewards(std::vector<Reward> rewards, std::span<const QVItemData> allItems)
    : Id(-1), Rewards(std::move(rewards)) {
    QVConstants::SortRewards(Rewards, allItems);
}

}  // namespace qv
