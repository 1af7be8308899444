/*
 * Turns reward lists from the catalogue into changes on a player and a merged list of what was
 * given. Plain rewards are credited directly, while a box is rolled into plain rewards first and
 * those are credited by the same granting code, so the two call each other. Crediting happens in
 * one place only: whatever comes back from an opened box is already on the player and may only be
 * reported.
 */
#include "server/Game.h"

#include <algorithm>

#include "server/GameContext.h"

namespace qv::server {
namespace {

// Ranks run from 1 for common to 5 for mythic. 0 means an empty or unlisted rarity, which OpenBox
// takes as the sign of a skin entry.
int RarityRank(std::string_view rarity) {
    static constexpr std::string_view Ranks[] = {"common", "rare", "epic", "legendary", "mythic"};
    for (size_t i = 0; i < std::size(Ranks); ++i)
        if (Ranks[i] == rarity) return static_cast<int>(i) + 1;
    return 0;
}

/// Adds a reward to a list, joining it with an equal kind already there.
void Merge(Json& list, Json reward) {
    // Both sides need `type`, `item_id` and `amount`, as RewardJson builds them. Coins of 50 and
    // then 70 end as one entry of 120.
    for (Json& given : list)
        if (given["type"] == reward["type"] && given["item_id"] == reward["item_id"]) {
            given["amount"] = given["amount"].get<int>() + reward["amount"].get<int>();
            return;
        }
    list.push_back(std::move(reward));
}

}  // namespace

int Game::Roll(int low, int high) {
    // Both ends can be rolled. The swap is needed because the distribution requires low <= high.
    if (high < low) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(random);
}

Json Game::RewardJson(std::string_view type, int itemId, int amount) const {
    return {{"type", type}, {"item_id", itemId}, {"amount", amount}};
}

Json Game::Grant(Player& player, const Json& rewards) {
    Json given = Json::array();
    for (const Json& reward : rewards) {
        const std::string type = reward.value("type", "");
        const int amount = reward.value("amount", 0);
        const int itemId = reward.value("item_id", 0);
        if (type == "box") {
            // A box entry without an amount, or with 0, still opens once; an amount of 3 rolls the
            // box three times.
            for (int i = 0; i < std::max(1, amount); ++i) {
                const Json opened = OpenBox(player, itemId);
                // OpenBox has already credited these, so they are only added to the report;
                // crediting them here would pay them twice.
                for (const Json& inside : opened["rewards"]) Merge(given, inside);
            }
            continue;
        }
        if (type == "coin")
            player.coin += amount;
        else if (type == "gem")
            player.gem += amount;
        else if (type == "sp")
            player.skillPoints += amount;
        else if (type == "xp")
            player.xp += amount;
        else if (type == "item")
            player.AddItem(itemId, amount);
        else
            continue;
        Merge(given, RewardJson(type, type == "item" ? itemId : 0, amount));
    }
    return given;
}

Json Game::OpenBox(Player& player, int boxId) {
    const Json* box = catalogue.Box(boxId);
    Json given = Json::array();
    if (!box) return {{"box_id", -1}, {"rewards", given}};
    const std::vector<int> unlocked = catalogue.UnlockedItems(player.bestTrophy);
    for (const Json& chance : (*box)["rewards"]) {
        // `pos` is a percentage: 25 passes on rolls 1 to 25, 0 never passes and 100 always does.
        if (Roll(1, 100) > chance.value("pos", 0)) continue;
        // The range is read before the type is known, so each entry that passes its roll needs a
        // `val` of two integers, even a skin entry that ignores the amount.
        const Json& range = chance["val"];
        const int amount = Roll(range.at(0).get<int>(), range.at(1).get<int>());
        const std::string type = chance.value("type", "");
        if (type != "item") {
            given.push_back(RewardJson(type, 0, amount));
            continue;
        }
        std::vector<int> pool;
        const int rarity = RarityRank(chance.value("rarity", ""));
        if (rarity > 0) {
            // A booster of the rarity among those the player has reached, else of the best rarity below it.
            int best = 0;
            for (int id : unlocked) {
                const Json* item = catalogue.Item(id);
                if (!item || (*item)["type"] != "booster") continue;
                const int rank = RarityRank((*item)["rarity"].get<std::string>());
                if (rank > rarity || rank < best) continue;
                // A better rank throws away the weaker candidates. For an epic entry (3) with
                // common, rare, rare and legendary boosters reached, the common one is dropped at
                // the first rare, the legendary is skipped, and the pool ends with the two rares.
                if (rank > best) pool.clear(), best = rank;
                pool.push_back(id);
            }
        } else {
            // A guaranteed skin: one not owned, reached ones first; coins when every one is owned.
            std::vector<int> reached;
            for (const Json& id : chance.value("item_id", Json::array()))
                if (player.Count(id) == 0) {
                    pool.push_back(id);
                    if (std::find(unlocked.begin(), unlocked.end(), id.get<int>()) != unlocked.end())
                        reached.push_back(id);
                }
            // With 7, 9 and 12 not owned and only 9 reached, the pool shrinks to 9; with none
            // reached, all three stay.
            if (!reached.empty()) pool = reached;
            if (pool.empty()) {
                given.push_back(RewardJson("coin", 0, 500));
                continue;
            }
        }
        // No booster at or below the rarity has been reached, so the entry gives nothing. The
        // check must precede the pick: Roll(0, -1) would swap its ends and could return -1 as an
        // index.
        if (pool.empty()) continue;
        given.push_back(RewardJson("item", pool[static_cast<size_t>(Roll(0, static_cast<int>(pool.size()) - 1))],
                                   rarity > 0 ? amount : 1));
    }
    Json merged = Json::array();
    for (Json& reward : given) Merge(merged, std::move(reward));
    // Everything rolled is credited here in one go, and the list returned is the one Grant
    // reports.
    return {{"box_id", boxId}, {"rewards", Grant(player, merged)}};
}

Json Game::GrantAsBox(Player& player, const Json& rewards) {
    int boxId = -1;
    int boxes = 0;
    // The answer names a box only when exactly one entry is a box: box 4 with 10 gems gives 4,
    // boxes 4 and 5 give -1. An entry's amount does not matter to this count.
    for (const Json& reward : rewards)
        if (reward.value("type", "") == "box") boxId = reward.value("item_id", -1), ++boxes;
    return {{"box_id", boxes == 1 ? boxId : -1}, {"rewards", Grant(player, rewards)}};
}

}  // namespace qv::server
