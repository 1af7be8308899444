/*
 * Computes the members that follow from others: arena unlocks, whether a booster slot is free, the
 * power of the selected bar, and the campaign order. The arena and power steps look things up in
 * the tables of ReadContext and cope with a table that is absent. The constructor runs them once
 * the raw fields are read, and update methods rerun some of them.
 */
#include "model/QVProfile.h"

#include <algorithm>

#include "model/ArenasData.h"
#include "model/QVAllItemsData.h"
#include "model/SkillLevelsData.h"

namespace qv {

// Unlocks only grow here: the arena id takes a maximum and item ids are appended, so a repeated
// call removes nothing.
void QVProfile::DeriveArenaFields(const ReadContext& context, bool pickCurrentArena) {
    if (!context.Arenas) return;
    for (const QVArenaData& arena : context.Arenas->Arenas) {
        if (static_cast<double>(arena.UnlockTrophy) > BestTrophy) continue;
        LastUnlockedArenaId = std::max(LastUnlockedArenaId, arena.Id);
        // Only ever asked whether it holds an id, so each match need not add the same ids again.
        for (int32_t id : arena.UnlockItems)
            if (std::find(UnLockedItemIds.begin(), UnLockedItemIds.end(), id) == UnLockedItemIds.end())
                UnLockedItemIds.push_back(id);
        // The highest id wins whatever the table's order. With 100 coins and reached arenas 1, 2
        // and 3 betting 50, 100 and 200, the result is 2.
        if (pickCurrentArena && Coin >= arena.Bet) CurrentArena = std::max(CurrentArena, arena.Id);
    }
}

void QVProfile::ComputeBoosterSelect() {
    // A list shorter than the slot count also leaves room: {4, -1} with 3 slots has 1 filled, and
    // 1 < 3 gives true.
    const auto filled =
        std::count_if(SelectedBoosters.begin(), SelectedBoosters.end(), [](int32_t id) { return id != -1; });
    CanShowBoosterSelect = filled < BoosterSlotCount;
}

void QVProfile::ComputePowerFromBarSkin(const ReadContext& context) {
    // Cleared before the lookups, so a bar that is not found gives 0 and not the previous bar's
    // power.
    PowerFromBarSkin = 0;
    const QVItemData* bar = context.Items ? context.Items->Find(SelectedBar) : nullptr;
    if (!bar || !context.SkillLevels) return;
    for (const QVSkillEffectData& effect : bar->SkillEffects) {
        // A skill the player lacks, or a level missing from the table, adds nothing.
        auto skill = std::find_if(SkillLevels.begin(), SkillLevels.end(),
                                  [&](const UserSkillLevel& s) { return s.SkillType == effect.SkillType; });
        if (skill == SkillLevels.end()) continue;
        const QVSkillLevel* level = context.SkillLevels->Find(skill->SkillType, skill->Level);
        if (!level) continue;
        // The effect is a percentage, and float arithmetic keeps the fraction: a level value of 45
        // with an effect of 10 adds 4.5.
        PowerFromBarSkin += static_cast<float>(level->Value) * static_cast<float>(effect.Value) / 100;
    }
}

void QVProfile::SortCampaigns() {
    std::stable_sort(Campaigns.begin(), Campaigns.end(),
                     [](const UserCampaignData& a, const UserCampaignData& b) { return a.EndsAt > b.EndsAt; });
}

}  // namespace qv
