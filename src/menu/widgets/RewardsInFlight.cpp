/*
 * Works out what a counter shows during a flight: a balance of 100 with 30 under way shows 70.
 */
#include "menu/widgets/RewardsInFlight.h"

#include <algorithm>

namespace qv {

int BalanceBeforeLanding(int balance, int inFlight) {
    // Stops at zero when more is in flight than the balance holds, as after spending: 20 with 30
    // under way shows 0.
    return std::max(0, balance - inFlight);
}

int RewardsInFlight::Of(QVConstants::RewardType type) const {
    const auto found = amounts.find(type);
    return found == amounts.end() ? 0 : found->second;
}

}  // namespace qv
