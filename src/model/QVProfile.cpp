/*
 * Builds the player's profile from a full record and applies the answers about friends, the video
 * offer, the nickname, booster slots and linked accounts. The constructor reads the raw fields
 * first and computes the derived ones from them afterwards, so its order matters. Server times are
 * shifted by the context's time delta as they are read. The answer methods finish reading before
 * they assign, which keeps a refused answer from being half applied.
 */
#include "model/QVProfile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {

QVProfile::QVProfile(const Json& json, const ReadContext& context, const QVProfile* held) {
    const JsonReader data(json);
    ReadShared(data);
    League = data.Int("league");
    Coin = data.Int("coin");
    Gem = data.Int("gem");
    SkillPoints = data.Int("skill_points");
    // Only a held profile with the same UId may fill the gaps, so balances do not pass from one
    // player to another. With 500 coins held, a record without "coin" keeps 500, while one that
    // sends 0 gives 0. This has to precede DeriveArenaFields, which compares Coin and BestTrophy
    // with the arenas.
    if (held && held->UId == UId) {
        if (!data.Has("coin")) Coin = held->Coin;
        if (!data.Has("gem")) Gem = held->Gem;
        if (!data.Has("skill_points")) SkillPoints = held->SkillPoints;
        if (!data.Has("trophy")) Trophy = held->Trophy;
        if (!data.Has("best_trophy")) BestTrophy = held->BestTrophy;
    }
    if (const auto level = data.OptionalObject("level")) Level = LevelData(*level);
    if (const auto level = data.OptionalObject("shop_level")) ShopLevel = LevelData(*level);
    AnnCount = data.Int("ann_count");
    // Adding the delta moves the server's time onto the device clock: 1000 with a delta of -5 is
    // kept as 995. Without a usable stamp the member stays 0.
    if (data.Has("nickname_changed_at") && !data.IsUndefined("nickname_changed_at"))
        NicknameChangedAt = data.Double("nickname_changed_at") + context.ServerDeltaTimeSec;
    Inventory = ReadListIfAny<InventoryItem>(data, "inventory");
    if (const auto bonus = data.OptionalObject("daily_bonus")) DBData = DailyBonusData(*bonus);
    DailyGiftAvailable = data.Bool("free_gift_avaliable");
    Campaigns = ReadListIfAny<UserCampaignData>(data, "campaigns", context.ServerDeltaTimeSec);
    SortCampaigns();
    if (const auto offer = data.OptionalObject("video_promo"))
        VideoPromo = VideoPromoData(*offer, context.ServerDeltaTimeSec);
    if (const auto missions = data.OptionalObject("missions"))
        Missions = qv::Missions(*missions, context.ServerDeltaTimeSec);
    // Passing true also picks CurrentArena; the update after a match passes false and leaves that
    // choice alone.
    DeriveArenaFields(context, true);
    SocialLogins = ReadListIfAny<SocialPlatformData>(data, "social_logins");
    ComputeBoosterSelect();
    TestGroup = Models::ParseTestGroup(data.String("test_group"));
    ComputePowerFromBarSkin(context);
}

void QVProfile::UpdateFriends(const Json& data) {
    Friends = ReadList<MiniProfile>(JsonReader(data), "friends");
}

// Anything but a JSON string throws before Friends is touched. An id that is not in the list is
// ignored.
void QVProfile::DeleteFriend(const Json& data) {
    if (!data.is_string()) throw RecordError("\"delete_friend\" is not a user id");
    const auto& uid = data.get_ref<const std::string&>();
    auto friendEntry = std::find_if(Friends.begin(), Friends.end(), [&](const MiniProfile& f) { return f.UId == uid; });
    if (friendEntry != Friends.end()) Friends.erase(friendEntry);
}

void QVProfile::VideoPromoClaimed(const Json& data) {
    // The balance replaces the player's, so it must be there.
    const int coin = JsonReader(data).RequiredInt("coin");
    VideoPromo.reset();
    Coin = coin;
}

void QVProfile::NicknameChanged(std::string nickname) {
    Nickname = std::move(nickname);
    NicknameChangedAt = QVConstants::GetEpochTimeSec();
}

void QVProfile::UnlockedBoosterSlot(const Json& data) {
    const JsonReader answer(data);
    // All three values go into locals first, so a failure on a later one cannot leave the new slot
    // count beside the old gem balance.
    const int slots = answer.Int("booster_slot_count");
    const int gem = answer.RequiredInt("gem");  // replaces the player's, so it must be there
    auto boosters = answer.IntArray("selected_boosters");
    BoosterSlotCount = slots;
    Gem = gem;
    SelectedBoosters = std::move(boosters);
}

// The new list replaces the old one whole, so a platform that the answer leaves out no longer
// counts as linked.
void QVProfile::UpdateSocialLogins(const Json& data) {
    SocialLogins = ReadArray<SocialPlatformData>(data, "social_logins");
}

}  // namespace qv
