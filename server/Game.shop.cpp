/*
 * Handles the commands that spend currency or change what a player has equipped. Each reads its
 * arguments through the context, which throws on a wrong shape, then checks the catalogue,
 * ownership and balance, and only afterwards changes the player in place. A failed answer leaves
 * the loaded player unsaved, so success is what makes a change last. Receipts are the exception,
 * since they are written to the store directly.
 */
#include "server/Game.h"

#include <algorithm>

#include "server/Crypto.h"
#include "server/GameContext.h"

namespace qv::server {

Reply Game::Purchase(Context& c) {
    const std::string productId = c.String("product_id");
    const Json* product = catalogue.Product(productId);
    if (!product) return c.Fail("not_found");
    const std::string currency = product->value("currency", "");
    const int cost = product->value("cost", 0);
    std::string name = "store_purchase";
    if (currency == "iap") {
        // Read by hand because `c.String` would throw BadInput; a missing, non-string or empty
        // receipt gets its own error code instead.
        const Json* receipt = c.data.is_object() && c.data.contains("receipt") ? &c.data["receipt"] : nullptr;
        if (!receipt || !receipt->is_string() || receipt->get<std::string>().empty()) return c.Fail("invalid_purchase");
        // The lookup goes by the receipt's hash alone, so a receipt already used by another player
        // or for another product is refused too.
        if (!store->UseReceipt(Crypto::Hash(receipt->get<std::string>()), c.player.uid, productId, Now()))
            return c.Fail("already_validated");
        name = "iap_purchase";
    } else if (currency == "gem") {
        if (c.player.gem < cost) return c.Fail("not_enough_gem");
        c.player.gem -= cost;
    } else if (currency == "coin") {
        if (c.player.coin < cost) return c.Fail("not_enough_coin");
        c.player.coin -= cost;
    } else {
        // A product with no currency, or one not handled above, cannot be bought.
        return c.Fail("not_found");
    }
    // Payment is settled before this point, so a refusal above never leaves rewards on the player.
    const Json box = GrantAsBox(c.player, (*product)["content"]);
    for (Campaign& campaign : c.player.campaigns)
        if (campaign.productId == productId) campaign.converted = true;
    return c.Ok({{"product_id", productId}, {"currency", currency}, {"cost", cost}, {"box", box}}, name);
}

Reply Game::BuySkin(Context& c) {
    const int id = c.Int("item_id");
    const Json* item = catalogue.Item(id);
    if (!item || (*item)["type"] != "bar_skin") return c.Fail("not_found");
    // A skin is owned once at most through this command; OpenBox likewise offers only skins whose
    // count is 0.
    if (c.player.Count(id) > 0) return c.Fail("already_owned");
    const std::vector<int> unlocked = catalogue.UnlockedItems(c.player.bestTrophy);
    // Reach is judged by the best trophy count, not the current one, so losing trophies does not
    // lock a skin again.
    if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) return c.Fail("locked");
    const int cost = item->value("cost", 0);
    // Any cost type other than gem, a missing one included, is charged in coins.
    if (item->value("cost_type", "") == "gem") {
        if (c.player.gem < cost) return c.Fail("not_enough_gem");
        c.player.gem -= cost;
    } else {
        if (c.player.coin < cost) return c.Fail("not_enough_coin");
        c.player.coin -= cost;
    }
    c.player.AddItem(id, 1);
    return c.Ok({{"coin", c.player.coin}, {"item_id", id}, {"gem", c.player.gem}});
}

Reply Game::SelectBar(Context& c) {
    const int id = c.Int("item_id");
    const Json* item = catalogue.Item(id);
    if (!item || (*item)["type"] != "bar_skin") return c.Fail("not_found");
    if (c.player.Count(id) <= 0) return c.Fail("not_owned");
    // Must run before the assignment below, which would hide the change. Choosing the bar already
    // in use makes no progress.
    if (c.player.selectedBar != id) Progress(c.player, "stylist", 1);
    c.player.selectedBar = id;
    return c.Ok(id);
}

namespace {

/// Why a booster may not go into a slot, or nothing when it may; -1 empties the slot.
std::optional<std::string> BoosterProblem(const Catalogue& catalogue, const Player& player, int id) {
    // Emptying a slot needs neither a catalogue entry nor ownership, so -1 is let through first.
    if (id == -1) return std::nullopt;
    const Json* item = catalogue.Item(id);
    if (!item || (*item)["type"] != "booster") return "not_found";
    if (player.Count(id) <= 0) return "not_owned";
    return std::nullopt;
}

}  // namespace

Reply Game::SelectBooster(Context& c) {
    const int slot = c.Int("slot");
    const int id = c.Int("item_id");
    auto& slots = c.player.selectedBoosters;
    // Slots count from 1 in the request and from 0 in the vector. The vector's size sets the
    // limit, not `boosterSlotCount`.
    if (slot < 1 || slot > static_cast<int>(slots.size())) return c.Fail("bad_request");
    if (const auto problem = BoosterProblem(catalogue, c.player, id)) return c.Fail(*problem);
    // A booster stands in one slot at most: choosing it again moves it.
    if (id != -1) std::replace(slots.begin(), slots.end(), id, -1);
    slots[static_cast<size_t>(slot - 1)] = id;
    return c.Ok(slots);
}

Reply Game::SelectBoosters(Context& c) {
    const std::vector<int> ids = IntList(c.Array("boosters"));
    // The choice is built aside and assigned only when every id has passed. Slots the request
    // leaves out become empty: [5] with three slots gives {5, -1, -1}.
    std::vector<int> slots(c.player.selectedBoosters.size(), -1);
    if (ids.size() > slots.size()) return c.Fail("bad_request");
    for (size_t i = 0; i < ids.size(); ++i) {
        if (const auto problem = BoosterProblem(catalogue, c.player, ids[i])) return c.Fail(*problem);
        // Only earlier ids can be found here, as later slots still hold -1. That is also why -1
        // itself is exempt and may repeat.
        if (ids[i] != -1 && std::find(slots.begin(), slots.end(), ids[i]) != slots.end()) return c.Fail("bad_request");
        slots[i] = ids[i];
    }
    c.player.selectedBoosters = slots;
    return c.Ok(slots);
}

Reply Game::UnlockBoosterSlot(Context& c) {
    // The third slot opens with trophies; only the fourth is bought.
    if (c.player.boosterSlotCount < 3) return c.Fail("locked");
    // Past both checks the count is exactly 3, so this command can succeed once per player.
    if (c.player.boosterSlotCount >= 4) return c.Fail("max_slots");
    const int cost = catalogue.Params().value("slot_gem_amount", 0);
    if (c.player.gem < cost) return c.Fail("not_enough_gem");
    c.player.gem -= cost;
    c.player.boosterSlotCount = 4;
    // Keeps the three current choices and adds an empty fourth. Without it SelectBooster would
    // still refuse slot 4.
    c.player.selectedBoosters.resize(4, -1);
    return c.Ok({{"booster_slot_count", c.player.boosterSlotCount},
                 {"gem", c.player.gem},
                 {"selected_boosters", c.player.selectedBoosters}});
}

Reply Game::UpgradeSkill(Context& c) {
    const std::string type = c.String("stype");
    SkillState* skill = c.player.Skill(type);
    if (!skill) {
        // A skill has no entry until it is first upgraded. The type is checked against the known
        // ones so that no entry is made for an arbitrary string.
        if (std::find(std::begin(SkillOrder), std::end(SkillOrder), type) == std::end(SkillOrder))
            return c.Fail("bad_request");
        c.player.skills.push_back({type, 0, 0});
        // Taken after `push_back`, which may move the vector's elements.
        skill = &c.player.skills.back();
    }
    // The row of the current level holds the price of the next one; a missing row or a price of 0
    // points marks the top level.
    const Json* row = catalogue.SkillLevel(type, skill->level);
    if (!row || row->value("sp_for_next", 0) <= 0) return c.Fail("max_level");
    const int points = row->value("sp_for_next", 0);
    const int cost = row->value("upgrade_cost", 0);
    if (c.player.skillPoints < points) return c.Fail("not_enough_sp");
    if (c.player.coin < cost) return c.Fail("not_enough_coin");
    c.player.skillPoints -= points;
    c.player.coin -= cost;
    skill->level += 1;
    // This running total is what ResetSkills refunds: upgrades of 10 and then 20 points leave 30.
    // Coins are not tallied and so do not come back.
    skill->totalSp += points;
    return c.Ok({{"s_type", type},
                 {"level", skill->level},
                 {"total_sp", skill->totalSp},
                 {"u_coin", c.player.coin},
                 {"u_sp", c.player.skillPoints},
                 {"power", Power(c.player)}});
}

Reply Game::ResetSkills(Context& c) {
    int spent = 0;
    for (const SkillState& skill : c.player.skills) spent += skill.totalSp;
    // Refused before the gems are taken, so a player without upgrades does not pay for an empty
    // reset.
    if (spent == 0) return c.Fail("nothing_to_reset");
    const int cost = catalogue.Params().value("sp_refresh_cost", 0);
    if (c.player.gem < cost) return c.Fail("not_enough_gem");
    c.player.gem -= cost;
    c.player.skillPoints += spent;
    // The totals must go to zero with the levels, or the next reset would refund the same points
    // again.
    for (SkillState& skill : c.player.skills) skill.level = skill.totalSp = 0;
    return c.Ok({{"skill_points", c.player.skillPoints}, {"gem", c.player.gem}, {"power", Power(c.player)}});
}

}  // namespace qv::server
