/*
 * Reads what a finished match earned. The delta is passed on to both offers, while the other
 * fields do not depend on the clock.
 */
#include "model/PostMatchData.h"

#include "model/RecordLists.h"

namespace qv {

PostMatchData::PostMatchData(const Json& json, double serverDeltaTimeSec) {
    const JsonReader data(json);
    DeltaXP = data.Int("dxp");
    // Without level data the member keeps its default value, unlike the offers, which stay empty.
    if (const auto level = data.OptionalObject("level_data")) LevelData = qv::LevelData(*level);
    WinCoin = data.Int("wcoin");
    GoalCoin = data.Int("gcoin");
    DeltaTrophy = data.Int("dtrophy");
    // Both keys must be there; "undefined" stands for no offer.
    data.Required("campaign");
    if (const auto campaign = data.OptionalObject("campaign"))
        CampData = UserCampaignData(*campaign, serverDeltaTimeSec);
    // Checked separately because the optional read below does not insist on the key.
    data.Required("video_promo");
    if (const auto offer = data.OptionalObject("video_promo")) VideoPromo = VideoPromoData(*offer, serverDeltaTimeSec);
    LevelUpRewards = ReadList<Reward>(data, "level_up_rewards");
    BoosterSlotCount = data.Int("booster_slot_count");
    SelectedBoosters = data.IntArray("selected_boosters");
}

}  // namespace qv
