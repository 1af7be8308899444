#pragma once

#include <map>

#include "frame/QVConstants.h"

namespace qv {

/// What a counter shows while the store holds `balance` and `inFlight` of it is still on its way in.
int BalanceBeforeLanding(int balance, int inFlight);

/// The amounts of rewards that fly towards a counter, by reward type. The store is credited before the icons set
/// out, so a counter shows the balance without them and counts up as each lands.
class RewardsInFlight {
public:
    void Add(QVConstants::RewardType type, int amount) { amounts[type] += amount; }
    void Land(QVConstants::RewardType type, int amount) { amounts[type] -= amount; }
    int Of(QVConstants::RewardType type) const;
    /// What a counter of `type` shows now.
    int Shown(QVConstants::RewardType type, int balance) const { return BalanceBeforeLanding(balance, Of(type)); }

private:
    std::map<QVConstants::RewardType, int> amounts;
};

}  // namespace qv
