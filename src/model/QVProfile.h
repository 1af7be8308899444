#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "model/AnnouncementData.h"
#include "model/DailyBonusData.h"
#include "model/InventoryItem.h"
#include "model/LevelData.h"
#include "model/MiniProfile.h"
#include "model/Missions.h"
#include "model/QVPlayerProfileData.h"
#include "model/ReadContext.h"
#include "model/Reward.h"
#include "model/SocialPlatformData.h"
#include "model/UserCampaignData.h"
#include "model/VideoPromoData.h"

namespace qv {

class AnnouncementActedData;
class BuySkinData;
class ClaimDailyBonusData;
class ClaimMissionData;
class PostMatchData;
class PreMatchData;
class PurchasedData;
class ResetSkillsData;
class SkipMissionData;
class UpgradeSkillData;

/// The logged-in player's profile, and the operations that apply each server answer to it. Every operation builds
/// what it reads before it changes anything, so an answer that is refused leaves the profile as it was; balances
/// saturate rather than overflow.
class QVProfile : public QVPlayerProfileData {
public:
    int32_t League = 0;
    int32_t Coin = 0;
    int32_t Gem = 0;
    LevelData Level;
    LevelData ShopLevel;
    int32_t SkillPoints = 0;
    /// The power that the selected bar skin adds.
    float PowerFromBarSkin = 0;
    std::vector<InventoryItem> Inventory;
    qv::Missions Missions;
    /// Unread announcements.
    int32_t AnnCount = 0;
    std::vector<SocialPlatformData> SocialLogins;
    DailyBonusData DBData;
    bool DailyGiftAvailable = false;
    QVConstants::TestGroups TestGroup = QVConstants::TestGroups::none;
    /// Latest end first.
    std::vector<UserCampaignData> Campaigns;
    std::optional<VideoPromoData> VideoPromo;
    /// The highest reached arena that the player can pay for; 0 when none.
    int32_t CurrentArena = 0;
    int32_t LastUnlockedArenaId = 1;
    std::vector<int32_t> UnLockedItemIds;
    std::vector<MiniProfile> Friends;
    /// Device-clock epoch seconds of the last nickname change; 0 for none.
    double NicknameChangedAt = 0;
    /// Absent until the server has sent the list, which may be empty.
    std::optional<std::vector<AnnouncementData>> Announcements;
    /// At least one booster slot is empty.
    bool CanShowBoosterSelect = false;

    QVProfile() = default;
    /// Derives the arena fields and the bar skin's power from the catalogue of `context`. A record that does not name
    /// the coins, gems, skill points or trophies keeps those of `held`, the same player's profile that it replaces:
    /// a damaged record must not read as an empty purse. A named 0 is 0.
    QVProfile(const Json& json, const ReadContext& context, const QVProfile* held = nullptr);

    void UpdateSelectedBoosters(std::vector<int32_t> boosters);
    void UpdateSelectedBar(int32_t itemId, const ReadContext& context);
    void UpdateWithPreMatchData(const PreMatchData& data);
    /// The store sets its `ShouldOfferShow` when the answer brings a campaign.
    void UpdateWithPostMatchData(const PostMatchData& data, const ReadContext& context);
    void UpdateWithRewardsData(std::span<const Reward> rewards);
    /// Every entry of that item with some left loses one.
    void UseBooster(int32_t itemId);
    void SkillUpgraded(const UpgradeSkillData& data, const ReadContext& context);
    /// The rewards are credited even for a mission that the profile does not hold.
    void MissionClaimed(const ClaimMissionData& data);
    void ResetSkills(const ResetSkillsData& data, const ReadContext& context);
    /// The new mission takes the skipped one's place, or is appended when that one is not held.
    void SkipMission(const SkipMissionData& data);
    void SkinBought(const BuySkinData& data);
    void DeleteAnnouncement(int32_t id);
    /// The box is credited and the unread count lowered even for an announcement that the profile does not hold.
    void ActAnnouncement(const AnnouncementActedData& data);
    /// The answer's "friends" must be an array.
    void UpdateFriends(const Json& data);
    /// `data` is the friend's user id as text.
    void DeleteFriend(const Json& data);
    void UpdateWithPurchaseData(const PurchasedData& data);
    void UpdateWithClaimDBData(const ClaimDailyBonusData& data);
    void VideoPromoClaimed(const Json& data);
    /// Stamps the change with the device's clock, unshifted.
    void NicknameChanged(std::string nickname);
    void UnlockedBoosterSlot(const Json& data);
    /// `data` is the array of linked accounts.
    void UpdateSocialLogins(const Json& data);
    bool FbLinked() const;

private:
    void DeriveArenaFields(const ReadContext& context, bool pickCurrentArena);
    void ComputeBoosterSelect();
    void ComputePowerFromBarSkin(const ReadContext& context);
    void SortCampaigns();
    void AddItem(int32_t itemId, int32_t amount);
};

}  // namespace qv
