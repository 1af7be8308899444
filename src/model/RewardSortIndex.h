#pragma once

#include <span>

namespace qv {
class QVItemData;
class Reward;
}  // namespace qv

namespace qv::QVConstants {

/// The ascending display order of rewards: coins and other plain rewards 0, boosters 3 to 7 by rarity, gems 97,
/// skill points 98, bar skins 99; an item missing from the table sorts as 0.
int GetRewardSortIndex(const Reward& reward, std::span<const QVItemData> allItems);

/// Orders rewards by that index; equal indices keep their order.
void SortRewards(std::span<Reward> rewards, std::span<const QVItemData> allItems);

}  // namespace qv::QVConstants
