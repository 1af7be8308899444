#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Dispatcher.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "kit/ProgressBar.h"
#include "menu/widgets/CurrencyPanel.h"
#include "model/ClaimMissionData.h"
#include "model/QVAlertData.h"
#include "model/RewardsAnimData.h"
#include "model/SkipMissionData.h"
#include "model/UserDataManager.h"
#include "popups/DailyMissionsPopup/DailyMissionsPopup.h"
#include "popups/PopupLayouts.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using QVConstants::MissionBaseType;
using QVConstants::NotifType;
using QVConstants::RewardType;
using ::testing::ElementsAre;

MissionData Mission(int id, MissionBaseType base, int completed, int target, bool claimed = false,
                    std::vector<Reward> rewards = {Reward(RewardType::coin, 0, 300)}) {
    MissionData m;
    m.Id = id;
    m.BaseType = base;
    m.Completed = completed;
    m.Target = target;
    m.Claimed = claimed;
    m.Title = "Mission " + std::to_string(id);
    m.Description = "Do it";
    m.Rewards = std::move(rewards);
    m.Rarity = base == MissionBaseType::rare ? QVConstants::Rarity::epic : QVConstants::Rarity::none;
    return m;
}

struct DailyMissionsPopupTest : testing::PopupFixture {
    DailyMissionsPopupTest()
        : PopupFixture(R"({"items": [
            {"key": "next_missions_in", "value": "New missions in {0}"}, {"key": "hours_short", "value": "{0}h"},
            {"key": "mins_short", "value": "{0}m"}, {"key": "gem", "value": "Gems"},
            {"key": "purchase_alert", "value": "Spend {0} on this?"}]})") {
        heard->Listen({NotifType::ShowBoxRewardsPopup, NotifType::UpdateMiniHeaderWithAnim, NotifType::ShowAlertPopup});
        Store().SetProfile(QVProfile{});
        Store().Params = QVParams{};
        Store().Params->MissionRefreshCost = 10;
    }

    DailyMissionsPopup& Open(std::vector<MissionData> missions) {
        UserDataManager::Instance()->Profile()->Missions.Data = std::move(missions);
        UserDataManager::Instance()->Profile()->Missions.ExpiresAt =
            QVConstants::GetEpochTimeSec() + 7 * 3600 + 42 * 60 + 30;
        auto& popup = Make<DailyMissionsPopup>();
        popup.Init({}, {[this](int id) { claimed.push_back(id); }, [this](int id) { skipped.push_back(id); }});
        popup.Show();
        finger->Seconds(1.0f);
        return popup;
    }
    std::vector<int> Ids(const DailyMissionsPopup& popup) const {
        std::vector<int> ids;
        for (const auto& row : popup.Items()) ids.push_back(row->Id);
        return ids;
    }

    std::vector<int> claimed, skipped;
};

TEST_F(DailyMissionsPopupTest, GoalsTakeTheFixedPanelMissionOneLeadsThenRareAndTodayEachByProgress) {
    auto& popup = Open({Mission(5, MissionBaseType::standart, 1, 5), Mission(2, MissionBaseType::standart, 2, 5),
                        Mission(1, MissionBaseType::standart, 0, 3), Mission(7, MissionBaseType::rare, 1, 3),
                        Mission(9, MissionBaseType::rare, 2, 2), Mission(6, MissionBaseType::standart, 4, 5),
                        Mission(8, MissionBaseType::standart, 2, 10)});
    // Equal shares keep the server's order; the goals and mission 1 come first as the server listed them.
    EXPECT_THAT(Ids(popup), ElementsAre(2, 1, 9, 7, 6, 5, 8));
    EXPECT_EQ(popup.DailyGoalsMissionItem->Id, 2);
    EXPECT_EQ(popup.TimeDescText->GetText(), "New missions in <size=36><color=#ffffff>7h 42m</color></size>");
    // A rare title takes its rarity's colour; a standard one stays white.
    EXPECT_EQ(popup.FindMissionItem(7)->Title->GetColor(), QVConstants::GetRarityColor(QVConstants::Rarity::epic, 1));
    EXPECT_EQ(popup.FindMissionItem(6)->Title->GetColor(), Color::White);
    // Rows stand below each other in that order.
    float last = 1;
    for (const auto& row : popup.Items()) {
        if (row == popup.DailyGoalsMissionItem) continue;
        EXPECT_LT(row->GetNode().Position().y, last);
        last = row->GetNode().Position().y;
    }
    EXPECT_FALSE(popup.Empty->IsActiveSelf());
}

TEST_F(DailyMissionsPopupTest, ButtonsFollowProgressClaimAndRarity) {
    struct Case {
        MissionData mission;
        bool claim, skip, claimedMark;
        const char* counter;
    };
    // Only a claimed row dims its title and description.
    const Color dimmed = Color::Hex(0xA7A0C7);
    const Case cases[] = {
        {Mission(11, MissionBaseType::standart, 1, 3), false, false, false, "1/3"},  // standard never swaps
        {Mission(12, MissionBaseType::rare, 1, 3), false, true, false, "1/3"},
        {Mission(13, MissionBaseType::rare, 3, 3), true, false, false, "3/3"},  // a done rare claims, no swap
        {Mission(14, MissionBaseType::standart, 4, 4, true), false, false, true, "4/4"},
        {Mission(15, MissionBaseType::standart, 0, 0), true, false, false, "0/0"},  // a target of 0 is done
        {Mission(16, MissionBaseType::standart, 99999, 100000), false, false, false, "99999/100000"},  // not done
        {Mission(18, MissionBaseType::standart, 5, 3), true, false, false, "5/3"},  // past the target, as counted
    };
    std::vector<MissionData> all;
    for (const Case& c : cases) all.push_back(c.mission);
    auto& popup = Open(all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission.Id);
        MissionItem* row = popup.FindMissionItem(c.mission.Id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ClaimBtn->IsActiveSelf(), c.claim);
        EXPECT_EQ(row->SkipBtn->IsActiveSelf(), c.skip);
        EXPECT_EQ(row->ClaimedText->IsActiveSelf(), c.claimedMark);
        EXPECT_EQ(row->Bar->Figure->GetText(), c.counter);
        EXPECT_EQ(row->Desc->GetColor(), c.claimedMark ? dimmed : Color::White);
        if (c.claimedMark) {
            EXPECT_EQ(row->Title->GetColor(), dimmed);
        }
    }
    EXPECT_EQ(popup.FindMissionItem(12)->SkipPrice->GetText(), "10");
}

TEST_F(DailyMissionsPopupTest, AClaimSendsOnceHoldsNoOtherRowAndTheAnswerMarksTheRow) {
    auto& popup = Open({Mission(4, MissionBaseType::standart, 3, 3), Mission(5, MissionBaseType::standart, 2, 2)});
    MissionItem& first = *popup.FindMissionItem(4);
    first.ClaimClicked();
    EXPECT_FALSE(first.ClaimBtn->IsActiveSelf());
    popup.FindMissionItem(5)->ClaimClicked();
    EXPECT_THAT(claimed, ElementsAre(4, 5));

    // One reward flies from beside the row's reward into a panel of its own; a bundle goes to the reward
    // presentation.
    Store().Profile()->Coin = 1300;  // the answer's 300 already credited
    UserDataManager::Instance()->Profile()->Missions.Find(4)->Claimed = true;
    ClaimMissionData one;
    one.MissionId = 4;
    one.BoxRewards.Rewards = {Reward(RewardType::coin, 0, 300)};
    NotificationCenter::Post(nullptr, NotifType::MissionClaimed, one);
    ClaimMissionData bundle;
    bundle.MissionId = 5;
    bundle.BoxRewards.Rewards = {Reward(RewardType::coin, 0, 1), Reward(RewardType::gem, 0, 2),
                                 Reward(RewardType::sp, 0, 3)};
    NotificationCenter::Post(nullptr, NotifType::MissionClaimed, bundle);
    finger->Frames(2);
    EXPECT_THAT(heard->Types(), ElementsAre(NotifType::ShowBoxRewardsPopup));
    EXPECT_TRUE(first.ClaimedText->IsActiveSelf());
    EXPECT_TRUE(popup.FindMissionItem(5)->ClaimedText->IsActiveSelf());

    ASSERT_EQ(popup.RewardPanelSpot->Children().size(), 1u);
    Ref<CurrencyPanel> panel(popup.RewardPanelSpot->Children().front()->Get<CurrencyPanel>());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ShownAmount(), 1000);
    finger->Seconds(0.6f);
    EXPECT_FLOAT_EQ(panel->AnimPanel->WorldPosition().x, first.RewardImg->WorldPosition().x - 25);
    finger->Seconds(1.6f);
    EXPECT_TRUE(panel->AnimLayoutOpen());
    finger->Seconds(1.4f);  // the first icon has landed; the panel stays until all have and it has faded
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ShownAmount(), 1300);
    finger->Seconds(4);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(popup.RewardPanelSpot->Children().empty());
}

TEST_F(DailyMissionsPopupTest, AClaimOrSwapLeftUnansweredGivesItsButtonBackAfterTenSeconds) {
    auto& popup = Open({Mission(4, MissionBaseType::standart, 3, 3), Mission(7, MissionBaseType::rare, 1, 3)});
    MissionItem& claim = *popup.FindMissionItem(4);
    MissionItem& swap = *popup.FindMissionItem(7);
    claim.ClaimClicked();
    swap.SkipClicked();
    finger->Frames(2);
    ASSERT_THAT(heard->Types(), ElementsAre(NotifType::ShowAlertPopup));
    heard->notes[0].DataAs<QVAlertData>().Action1();
    finger->Seconds(9.5f);
    EXPECT_FALSE(claim.ClaimBtn->IsActiveSelf());
    EXPECT_FALSE(swap.SkipBtn->IsActiveSelf());
    finger->Seconds(1);
    EXPECT_TRUE(claim.ClaimBtn->IsActiveSelf());
    EXPECT_TRUE(swap.SkipBtn->IsActiveSelf());
    EXPECT_THAT(claimed, ElementsAre(4));
    EXPECT_THAT(skipped, ElementsAre(7));

    // An answer in time ends the wait: the claimed row keeps its mark.
    claim.ClaimClicked();
    UserDataManager::Instance()->Profile()->Missions.Find(4)->Claimed = true;
    ClaimMissionData answer;
    answer.MissionId = 4;
    NotificationCenter::Post(nullptr, NotifType::MissionClaimed, answer);
    finger->Seconds(11);
    EXPECT_FALSE(claim.ClaimBtn->IsActiveSelf());
    EXPECT_TRUE(claim.ClaimedText->IsActiveSelf());
}

TEST_F(DailyMissionsPopupTest, ASwapAsksFirstThenTheRowTakesTheNewMissionInPlace) {
    auto& popup = Open({Mission(7, MissionBaseType::rare, 1, 3)});
    MissionItem& row = *popup.FindMissionItem(7);
    const float y = row.GetNode().Position().y;
    row.SkipClicked();
    finger->Frames(2);
    ASSERT_THAT(heard->Types(), ElementsAre(NotifType::ShowAlertPopup));
    const auto& ask = heard->notes[0].DataAs<QVAlertData>();
    EXPECT_EQ(ask.Desc, "Spend 10 Gems on this?");
    EXPECT_TRUE(skipped.empty());
    ask.Action1();
    EXPECT_THAT(skipped, ElementsAre(7));
    EXPECT_FALSE(row.SkipBtn->IsActiveSelf());

    SkipMissionData answer;
    answer.SkippedId = 7;
    answer.NewMissionData = Mission(17, MissionBaseType::rare, 0, 4);
    NotificationCenter::Post(nullptr, NotifType::MissionSkipped, answer);
    finger->Seconds(2);
    EXPECT_EQ(row.Id, 17);
    EXPECT_EQ(row.Title->GetText(), "Mission 17");
    EXPECT_FLOAT_EQ(row.GetNode().Opacity(), 1);
    EXPECT_FLOAT_EQ(row.GetNode().Size().y, DailyMissionsPopup::RowHeight);
    EXPECT_FLOAT_EQ(row.GetNode().Position().y, y);
    EXPECT_TRUE(row.SkipBtn->IsActiveSelf());
}

TEST_F(DailyMissionsPopupTest, WithNothingListedTheEmptyNoteShows) {
    auto& popup = Open({Mission(2, MissionBaseType::standart, 5, 5, true)});
    EXPECT_TRUE(popup.Empty->IsActiveSelf());
    EXPECT_THAT(Ids(popup), ElementsAre(2));
}

TEST_F(DailyMissionsPopupTest, AClaimableRowFarDownScrollsToTheTopAndOnlyRowsInViewAreDrawn) {
    // Rare rows lead: the one done standard mission sits at the foot of 50 rows.
    std::vector<MissionData> many;
    for (int id = 3; id < 52; ++id) many.push_back(Mission(id, MissionBaseType::rare, 0, 10));
    many.push_back(Mission(60, MissionBaseType::standart, 4, 4));
    auto& popup = Open(many);
    finger->Seconds(1.5f);
    MissionItem& target = *popup.FindMissionItem(60);
    const float end = popup.ScrollContent->Size().y - popup.Page->Size().y;
    EXPECT_FLOAT_EQ(popup.ScrollContent->Position().y, end);
    EXPECT_TRUE(target.GetNode().ScreenRect().Overlaps(popup.Page->ScreenRect()));
    int drawn = 0;
    for (const auto& row : popup.Items()) {
        const Layer* layer = row->GetNode().Get<Layer>();
        if (!layer) continue;
        const bool seen = row->GetNode().ScreenRect().Overlaps(popup.Page->ScreenRect());
        EXPECT_EQ(layer->IsEnabled(), seen) << row->Id;
        drawn += seen;
    }
    EXPECT_GT(drawn, 3);
    EXPECT_LT(drawn, 8);
    EXPECT_TRUE(target.GetNode().Get<Layer>()->IsEnabled());
}

}  // namespace
}  // namespace qv
