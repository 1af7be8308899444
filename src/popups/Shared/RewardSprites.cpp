#include "popups/Shared/RewardSprites.h"

#include "menu/widgets/RewardArt.h"
#include "model/Reward.h"
#include "model/UserDataManager.h"

namespace qv {

std::string RewardSprites::For(const Reward& reward) const {
    // A table handed over by the menu names items first; everything else has one picture for the whole game.
    if (reward.RewardType == QVConstants::RewardType::item && reward.ItemId >= 1 &&
        static_cast<size_t>(reward.ItemId) <= Items.size() && !Items[reward.ItemId - 1].empty())
        return Items[reward.ItemId - 1];
    UserDataManager* store = UserDataManager::Instance();
    return reward_art::SpriteOf(reward, store ? store->Items() : nullptr);
}

std::string RewardSprites::Box(int boxId) {
    return reward_art::BoxSprite(boxId, false);
}

}  // namespace qv
