/*
 * Applies the answers to the player's actions to a loaded profile. Some answers carry new
 * balances, which replace the held ones; others carry rewards or costs, which are added or
 * subtracted with saturation. UpdateWithRewardsData is the shared path for rewards and passes
 * items on to AddItem. Where one method both replaces and credits, the replacement comes first, or
 * it would wipe out the credit. A change of bar or of skill levels is followed by a new
 * computation of the bar's power.
 */
#include "model/QVProfile.h"

#include <algorithm>

#include "model/AnnouncementActedData.h"
#include "model/BuySkinData.h"
#include "model/ClaimDailyBonusData.h"
#include "model/ClaimMissionData.h"
#include "model/PostMatchData.h"
#include "model/PreMatchData.h"
#include "model/PurchasedData.h"
#include "model/ResetSkillsData.h"
#include "model/Saturating.h"
#include "model/SkipMissionData.h"
#include "model/UpgradeSkillData.h"

namespace qv {

using QVConstants::RewardType;

void QVProfile::UpdateSelectedBoosters(std::vector<int32_t> boosters) {
    SelectedBoosters = std::move(boosters);
    // The flag is counted from the list, so it is refreshed after the list is replaced.
    ComputeBoosterSelect();
}

void QVProfile::UpdateSelectedBar(int32_t itemId, const ReadContext& context) {
    SelectedBar = itemId;
    ComputePowerFromBarSkin(context);
}

void QVProfile::UpdateWithPreMatchData(const PreMatchData& data) {
    // The answer holds the new balance, while the match count is advanced locally.
    Coin = data.Coin;
    TotalMatch = SaturatingAdd(TotalMatch, 1);
}

// The steps depend on each other: Trophy feeds BestTrophy, which in turn decides the arena
// unlocks.
void QVProfile::UpdateWithPostMatchData(const PostMatchData& data, const ReadContext& context) {
    Level = data.LevelData;
    // Widening Coin makes the sum 64-bit before it is narrowed again: 2147483600 + 100 + 50 would
    // not fit in 32 bits and ends at the limit.
    Coin = Saturated(int64_t{Coin} + data.WinCoin + data.GoalCoin);
    // Trophies stop at 0: 10 with a change of -25 gives 0, and BestTrophy keeps its earlier value.
    Trophy = std::max(0, SaturatingAdd(Trophy, data.DeltaTrophy));
    BestTrophy = std::max(BestTrophy, Trophy);
    DeriveArenaFields(context, false);
    // A win is recognised by a trophy gain; a change of 0 or less does not count as one.
    if (data.DeltaTrophy > 0) TotalWon = SaturatingAdd(TotalWon, 1);
    VideoPromo = data.VideoPromo;
    if (data.CampData) {
        Campaigns.push_back(*data.CampData);
        SortCampaigns();
    }
    BoosterSlotCount = data.BoosterSlotCount;
    SelectedBoosters = data.SelectedBoosters;
    // Comes last because Level and Coin were overwritten above, and rewards credited before that
    // would be lost.
    UpdateWithRewardsData(data.LevelUpRewards);
}

void QVProfile::UpdateWithRewardsData(std::span<const Reward> rewards) {
    for (const Reward& reward : rewards) {
        switch (reward.RewardType) {
            case RewardType::coin: Coin = SaturatingAdd(Coin, reward.Amount); break;
            case RewardType::gem: Gem = SaturatingAdd(Gem, reward.Amount); break;
            case RewardType::sp: SkillPoints = SaturatingAdd(SkillPoints, reward.Amount); break;
            // Both counters rise by the same amount, but no level-up is worked out here; a new
            // level arrives in an answer that replaces Level.
            case RewardType::xp:
                Level.Xp = SaturatingAdd(Level.Xp, reward.Amount);
                Level.XpCompleted = SaturatingAdd(Level.XpCompleted, reward.Amount);
                break;
            case RewardType::item: AddItem(reward.ItemId, reward.Amount); break;
            // Other reward types change nothing in the profile.
            default: break;
        }
    }
}

// An entry whose count has dropped to 0 stays in the inventory and is topped up again, so a new
// entry is appended only when none has this id.
void QVProfile::AddItem(int32_t itemId, int32_t amount) {
    bool held = false;
    for (InventoryItem& entry : Inventory) {
        if (entry.ItemId != itemId) continue;
        entry.Count = SaturatingAdd(entry.Count, amount);
        held = true;
    }
    if (!held) Inventory.emplace_back(itemId, amount);
}

void QVProfile::UseBooster(int32_t itemId) {
    for (InventoryItem& entry : Inventory)
        if (entry.ItemId == itemId && entry.Count > 0) --entry.Count;
}

// The answer's figures are final values, not differences. A skill that the profile does not hold
// is not added, though the balances and power are still taken over.
void QVProfile::SkillUpgraded(const UpgradeSkillData& data, const ReadContext& context) {
    Coin = data.UserCoin;
    SkillPoints = data.UserSP;
    Power = data.UserPower;
    for (UserSkillLevel& skill : SkillLevels) {
        if (skill.SkillType != data.SType) continue;
        skill.Level = data.Level;
        skill.TotalSp = data.TotalSp;
    }
    // The selected bar's share follows the levels, so the power badge shows the new figure at once.
    ComputePowerFromBarSkin(context);
}

void QVProfile::MissionClaimed(const ClaimMissionData& data) {
    // Find gives a pointer into the held missions, so setting the flag changes the profile itself;
    // a null result only skips the flag.
    if (MissionData* mission = Missions.Find(data.MissionId)) mission->Claimed = true;
    UpdateWithRewardsData(data.BoxRewards.Rewards);
}

void QVProfile::ResetSkills(const ResetSkillsData& data, const ReadContext& context) {
    SkillPoints = data.SkillPoints;
    Gem = data.Gem;
    Power = data.Power;
    for (UserSkillLevel& skill : SkillLevels) skill.Level = skill.TotalSp = 0;
    // Has to follow the zeroing, since the bar's power is looked up by each skill's current level.
    ComputePowerFromBarSkin(context);
}

void QVProfile::SkipMission(const SkipMissionData& data) {
    Gem = data.NewGem;
    if (MissionData* skipped = Missions.Find(data.SkippedId))
        *skipped = data.NewMissionData;
    else
        Missions.Data.push_back(data.NewMissionData);
}

// Both balances arrive already charged, so no price is subtracted here, unlike in
// UpdateWithPurchaseData.
void QVProfile::SkinBought(const BuySkinData& data) {
    Gem = data.Gem;
    Coin = data.Coin;
    Inventory.emplace_back(data.ItemId, 1);
}

void QVProfile::DeleteAnnouncement(int32_t id) {
    if (Announcements)
        std::erase_if(*Announcements, [id](const AnnouncementData& announcement) { return announcement.Id == id; });
}

void QVProfile::ActAnnouncement(const AnnouncementActedData& data) {
    if (Announcements) {
        const auto acted = std::ranges::find(*Announcements, data.Id, &AnnouncementData::Id);
        if (acted != Announcements->end()) acted->Acted = true;
    }
    // The count stops at 0, so acting on an announcement when none is counted as unread does not
    // make it negative.
    AnnCount = std::max(0, SaturatingSub(AnnCount, 1));
    UpdateWithRewardsData(data.Box.Rewards);
}

// The box is credited first and the price taken after: 10 gems, 50 from the box and a cost of 20
// leave 40. Only coin and gem prices are deducted; any other currency leaves the balances to the
// rewards alone.
void QVProfile::UpdateWithPurchaseData(const PurchasedData& data) {
    UpdateWithRewardsData(data.Box.Rewards);
    switch (data.Currency) {
        case QVConstants::Currency::coin: Coin = SaturatingSub(Coin, data.Cost); break;
        case QVConstants::Currency::gem: Gem = SaturatingSub(Gem, data.Cost); break;
        default: break;
    }
    // The first campaign selling this product is marked as converted; a purchase outside the
    // campaigns finds none and skips this.
    auto campaign = std::find_if(Campaigns.begin(), Campaigns.end(),
                                 [&](const UserCampaignData& c) { return c.ProductId == data.ProductId; });
    if (campaign != Campaigns.end()) campaign->MarkConverted();
}

void QVProfile::UpdateWithClaimDBData(const ClaimDailyBonusData& data) {
    UpdateWithRewardsData(data.BoxRewards.Rewards);
    // The bonus state is replaced whole by the answer's, not advanced locally.
    DBData = data.DailyBonus;
}

bool QVProfile::FbLinked() const {
    return std::any_of(SocialLogins.begin(), SocialLogins.end(), [](const SocialPlatformData& login) {
        return login.Platform == QVConstants::SocialPlatform::facebook;
    });
}

}  // namespace qv
