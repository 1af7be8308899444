#pragma once

#include <string>
#include <vector>

namespace qv {

class Reward;

/// The baked sprite of each kind of reward. Currencies and boxes have fixed art; items are looked up by id in the
/// table that the menu hands over (index item id - 1).
struct RewardSprites {
    std::vector<std::string> Items;

    /// Empty, with the gap logged, for an item that the table lacks.
    std::string For(const Reward& reward) const;
    /// Box art by id; ids past the eight boxes wrap around.
    static std::string Box(int boxId);
};

}  // namespace qv
