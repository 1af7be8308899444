#include <gmock/gmock.h>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "menu/widgets/CurrencyPanel.h"
#include "model/ClaimDailyBonusData.h"
#include "model/RewardsAnimData.h"
#include "model/UserDataManager.h"
#include "popups/DailyBonusPopup/DailyBonusPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using QVConstants::NotifType;
using QVConstants::RewardType;
using State = DailyBonusSlot::State;
using ::testing::ElementsAre;

DailyBonusReward Day(int day, Reward reward) {
    DailyBonusReward entry;
    entry.Day = day;
    entry.Reward = reward;
    return entry;
}

/// Seven days: coins, gems, an epic item, coins, a box, skill points, coins.
DailyBonusRewards Week() {
    DailyBonusRewards table;
    table.DBRewards = {Day(1, Reward(RewardType::coin, 0, 100)), Day(2, Reward(RewardType::gem, 0, 5)),
                       Day(3, Reward(RewardType::item, 3, 1)),   Day(4, Reward(RewardType::coin, 0, 300)),
                       Day(5, Reward(RewardType::box, 2, 1)),    Day(6, Reward(RewardType::sp, 0, 4)),
                       Day(7, Reward(RewardType::coin, 0, 900))};
    return table;
}

struct DailyBonusPopupTest : PopupFixture {
    DailyBonusPopupTest()
        : PopupFixture(R"({"items": [{"key": "day", "value": "Day"}, {"key": "coin", "value": "Coins"},
            {"key": "gem", "value": "Gems"}, {"key": "sp", "value": "Skill Points"}, {"key": "box_2", "value": "Star Box"}]})") {
        for (NotifType t : {NotifType::ShowBoxRewardsPopup, NotifType::UpdateMiniHeaderWithAnim}) heard->Listen({t});
        UserDataManager& store = *UserDataManager::Instance();
        store.SetProfile(QVProfile{});
        store.SetDBRewards(Week());
        QVAllItemsData items;
        QVItemData epic;
        epic.Id = 3;
        epic.Rarity = QVConstants::Rarity::epic;
        epic.Title = "Cannon";
        items.Items = {epic};
        store.SetItems(items);
        BoxPosibilities boxes;
        BoxPosibility star;
        star.Id = 2;
        star.Title = "box_2";
        boxes.Boxes = {star};
        store.SetBoxPosibilities(boxes);
    }

    DailyBonusPopup& Open(int streak) {
        UserDataManager::Instance()->Profile()->DBData.Streak = streak;
        auto& popup = Make<DailyBonusPopup>();
        popup.Init({}, {[this] { ++claims; }});
        popup.Show();
        finger->Seconds(2);
        return popup;
    }
    static std::vector<State> States(const DailyBonusPopup& popup) {
        std::vector<State> states;
        for (const auto& slot : popup.Slots) states.push_back(slot->Shown());
        return states;
    }
    int claims = 0;
};

TEST_F(DailyBonusPopupTest, TheStreakPlacesPastTodayAndComingDays) {
    struct Case {
        int streak;
        std::vector<State> states;
        const char* firstPast;  // day label of the last past slot, or null when empty
        const char* today;
        const char* detail;
    };
    const Case cases[] = {
        {0,
         {State::Empty, State::Empty, State::Empty, State::Empty, State::Coming, State::Coming, State::Coming,
          State::Coming},
         nullptr,
         "DAY 1",
         "x100 COINS"},
        {2,
         {State::Empty, State::Empty, State::Claimed, State::Claimed, State::Coming, State::Coming, State::Coming,
          State::Coming},
         "DAY 2",
         "DAY 3",
         "x1 CANNON"},
        // Past the table's end the coming days stay empty.
        {5,
         {State::Claimed, State::Claimed, State::Claimed, State::Claimed, State::Coming, State::Empty, State::Empty,
          State::Empty},
         "DAY 5",
         "DAY 6",
         "x4 SKILL POINTS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        auto& popup = Open(c.streak);
        EXPECT_EQ(States(popup), c.states);
        if (c.firstPast) {
            EXPECT_EQ(popup.Slots[3]->DayDetailText->GetText(), c.firstPast);
        }
        EXPECT_EQ(popup.CurrentItemDayText->GetText(), c.today);
        EXPECT_EQ(popup.CurrentItemDetailText->GetText(), c.detail);
        EXPECT_FLOAT_EQ(popup.Slots[3]->Content->Opacity(), c.firstPast ? 0.25f : 1.0f);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(DailyBonusPopupTest, LightsShowRarityAndBoxesShineBrighterAhead) {
    // Streak 4: today is the box; past days 1-4 and coming 6-7.
    auto& popup = Open(4);
    EXPECT_EQ(popup.CurrentLightRarity(), 5);
    EXPECT_EQ(popup.CurrentItemDetailText->GetText(), "x1 STAR BOX");
    EXPECT_EQ(popup.Slots[0]->LightsShown(), 0);  // coins: no light
    EXPECT_EQ(popup.Slots[2]->LightsShown(), static_cast<int>(QVConstants::Rarity::epic));
    EXPECT_FALSE(popup.Slots[0]->LightsContainer->IsActiveSelf());
    popup.GetNode().Destroy();
    finger->Frames();

    auto& later = Open(3);  // box tomorrow, coins today
    EXPECT_EQ(later.Slots[4]->LightsShown(), 5);
    EXPECT_EQ(later.CurrentLightRarity(), 2);
    later.GetNode().Destroy();
    finger->Frames();
    EXPECT_EQ(Open(5).Slots[3]->LightsShown(), 4);  // a past box
}

TEST_F(DailyBonusPopupTest, OneRewardFliesIntoThePopupsCounterAndThePopupLeavesWhenItIsIn) {
    Store().Profile()->Coin = 500;
    auto& popup = Open(0);
    EXPECT_EQ(popup.RewardPanel->GetNode().Opacity(), 0);
    // The hidden counter over the button lets the tap through.
    finger->Tap("DailyBonusPopup/ClaimBtn");
    popup.ClaimClicked();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(popup.ClaimBtn->IsActiveSelf());
    Store().Profile()->Coin = 600;  // the store credits before the answer is posted
    ClaimDailyBonusData answer;
    answer.BoxRewards.Rewards = {Reward(RewardType::coin, 0, 100)};
    NotificationCenter::Post(nullptr, NotifType::DBClaimed, answer);
    finger->Frames(2);
    ASSERT_THAT(heard->Types(), ElementsAre(NotifType::UpdateMiniHeaderWithAnim));
    const auto& fly = heard->notes[0].DataAs<RewardsAnimData>();
    EXPECT_FLOAT_EQ(fly.StartPos.x, popup.CurrentItemIcon->GetNode().WorldPosition().x - 25);
    EXPECT_EQ(fly.Rewards.front().Amount, 100);

    // Mid-flight the popup stays; it leaves once the counter has taken the reward in and faded.
    finger->Seconds(2.5f);
    EXPECT_TRUE(Shown("DailyBonusPopup"));
    EXPECT_TRUE(popup.RewardPanel->AnimLayoutOpen());
    EXPECT_FLOAT_EQ(popup.RewardPanel->GetNode().Opacity(), 1);
    finger->Seconds(1.5f);
    EXPECT_EQ(popup.RewardPanel->ShownAmount(), 600);
    finger->Seconds(3);
    EXPECT_FALSE(Shown("DailyBonusPopup"));
}

TEST_F(DailyBonusPopupTest, ABoxDayAnsweredWithOneRewardFliesThatRewardFromTheBalanceBeforeIt) {
    Store().Profile()->Gem = 40;  // already holds the answer's 12
    auto& popup = Open(4);
    popup.ClaimClicked();
    ClaimDailyBonusData answer;
    answer.BoxRewards.Rewards = {Reward(RewardType::gem, 0, 12)};
    NotificationCenter::Post(nullptr, NotifType::DBClaimed, answer);
    finger->Frames(2);
    ASSERT_THAT(heard->Types(), ElementsAre(NotifType::UpdateMiniHeaderWithAnim));
    EXPECT_EQ(heard->notes[0].DataAs<RewardsAnimData>().Rewards.front().RewardType, RewardType::gem);
    EXPECT_EQ(popup.RewardPanel->ShownAmount(), 28);
    finger->Seconds(4);
    EXPECT_EQ(popup.RewardPanel->ShownAmount(), 40);
    finger->Seconds(3);
    EXPECT_FALSE(Shown("DailyBonusPopup"));
}

TEST_F(DailyBonusPopupTest, TheCounterOverTheClaimButtonStaysHiddenAndLetsTapsThroughUntilItIsSetUp) {
    // During the slide-in nothing has set the counter up yet.
    UserDataManager::Instance()->Profile()->DBData.Streak = 4;
    auto& sliding = Make<DailyBonusPopup>();
    sliding.Init({}, {[this] { ++claims; }});
    sliding.Show();
    finger->Frames(2);
    EXPECT_EQ(sliding.RewardPanel->GetNode().Opacity(), 0);
    sliding.GetNode().Destroy();
    finger->Frames();

    // A box day never sets the counter up; a tap in the middle of the button still claims.
    auto& popup = Open(4);
    EXPECT_EQ(popup.RewardPanel->GetNode().Opacity(), 0);
    finger->Tap("DailyBonusPopup/ClaimBtn");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(popup.ClaimBtn->IsActiveSelf());
}

TEST_F(DailyBonusPopupTest, ABundleGoesToThePresentationAndThePopupLeavesAtOnce) {
    auto& popup = Open(4);
    popup.ClaimClicked();
    ClaimDailyBonusData answer;
    answer.BoxRewards.Rewards = {Reward(RewardType::coin, 0, 1), Reward(RewardType::gem, 0, 2),
                                 Reward(RewardType::item, 3, 1)};
    NotificationCenter::Post(nullptr, NotifType::DBClaimed, answer);
    finger->Frames(2);
    EXPECT_THAT(heard->Types(), ElementsAre(NotifType::ShowBoxRewardsPopup));
    finger->Seconds(1);
    EXPECT_FALSE(Shown("DailyBonusPopup"));
}

TEST_F(DailyBonusPopupTest, AnUnansweredClaimGivesTheButtonBackAfterTenSecondsAndBackMayClose) {
    auto& popup = Open(1);
    popup.ClaimClicked();
    finger->Seconds(9.5f);
    EXPECT_FALSE(popup.ClaimBtn->IsActiveSelf());
    EXPECT_TRUE(popup.LoadingLayout->IsActiveSelf());
    finger->Seconds(1.5f);
    EXPECT_TRUE(popup.ClaimBtn->IsActiveSelf());
    EXPECT_FALSE(popup.LoadingLayout->IsActiveSelf());
    EXPECT_TRUE(popup.CanClose());
    popup.ClaimClicked();
    EXPECT_EQ(claims, 2);
}

TEST_F(DailyBonusPopupTest, DaysAndItemsTheDataLacksAreDrawnEmpty) {
    DailyBonusRewards gappy;
    gappy.DBRewards = {Day(1, Reward(RewardType::coin, 0, 100)), Day(3, Reward(RewardType::item, 99, 1))};
    UserDataManager::Instance()->SetDBRewards(gappy);
    auto& popup = Open(2);  // today is day 3, an unknown item; day 2 is missing
    EXPECT_EQ(popup.Slots[3]->Shown(), State::Empty);
    EXPECT_EQ(popup.Slots[2]->Shown(), State::Claimed);
    EXPECT_EQ(popup.CurrentItemDetailText->GetText(), "x1 ");
    EXPECT_EQ(popup.CurrentLightRarity(), static_cast<int>(QVConstants::Rarity::common));

    auto& beyond = Open(6);  // no entry for today at all
    EXPECT_FALSE(beyond.CurrentReward().has_value());
    EXPECT_EQ(beyond.CurrentItemDetailText->GetText(), "");
}

}  // namespace
}  // namespace qv
