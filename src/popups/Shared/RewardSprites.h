#pragma once

#include <string>
#include <vector>

namespace qv {

class Reward;

/// The baked sprite of each kind of reward: an item from the table that the menu hands over (index item id - 1)
/// when it has one, otherwise the game's one picture of that reward.
struct RewardSprites {
    std::vector<std::string> Items;

    /// The neutral picture, with the gap logged, for an item that neither the table nor the catalogue knows.
    std::string For(const Reward& reward) const;
    /// Box art by id; ids past the eight boxes wrap around.
    static std::string Box(int boxId);
};

}  // namespace qv
