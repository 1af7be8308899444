/*
 * Drives the rewards popup through a scene with a simulated finger and clock, from the first card
 * to the claim. Open hands over a list of rewards, with or without a box, and shows the popup. The
 * tests then alternate taps with stretches of simulated time, because a tap counts only while the
 * popup is at rest. AnimIndex tells how many cards have come, and TapToSummary moves a popup on to
 * the state where Claim stands. What is checked there is the text, sprites and positions that the
 * player would see.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Picture.h"
#include "popups/QVRewardsPopup/QVBigRewardItem.h"
#include "popups/QVRewardsPopup/QVRewardItem.h"
#include "popups/QVRewardsPopup/QVRewardsPopup.h"
#include "popups/Showcase/RewardArt.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;
using QVConstants::RewardType;

Reward Coin(int amount) {
    return {RewardType::coin, 0, amount};
}
Reward Gem(int amount) {
    return {RewardType::gem, 0, amount};
}
Reward ItemReward(int id, int amount = 1) {
    return {RewardType::item, id, amount};
}

struct RewardsPopupTest : PopupFixture {
    // The catalogue is stocked before a popup opens, since titles and icons such as CANNON for
    // item 3 are expected from it.
    RewardsPopupTest() { StockSmallCatalogue(); }
    // A boxId of -1 stands for a bundle without a box, which starts on its cards at once; the box
    // test passes 10 and gets the chest first.
    QVRewardsPopup& Open(std::vector<Reward> rewards, int boxId = -1) {
        auto& popup = Make<QVRewardsPopup>(QVRewardsPopup::AssetKey);
        BoxRewards box;
        box.Id = boxId;
        box.Rewards = std::move(rewards);
        popup.SetData(std::move(box));
        popup.Show();
        return popup;
    }
    std::string CardTitle() const { return finger->TextOf("RewardsPopup/BigItem/Title"); }
    // A node without a Picture, or a Picture without a sprite, gives an empty name, so a missing
    // image fails the comparison instead of crashing the test.
    std::string Sprite(const Ref<Node>& node) const {
        const Picture* picture = node->Get<Picture>();
        return picture && picture->GetSprite() ? picture->GetSprite()->name : "";
    }
    void Tap() { finger->Tap("RewardsPopup/TapArea"); }
    /// Taps at rest until Claim stands, at most `taps` times.
    bool TapToSummary(QVRewardsPopup& popup, int taps = 12) {
        // The first second lets the opening get under way. After a tap, four seconds pass so that
        // the next one finds the popup at rest and is not lost.
        finger->Seconds(1);
        for (int i = 0; i < taps && !popup.ClaimBtn->IsActiveSelf(); ++i) {
            Tap();
            finger->Seconds(4);
        }
        return popup.ClaimBtn->IsActiveSelf();
    }
};

TEST_F(RewardsPopupTest, ABundleStartsAtOnceTakesOneTapPerCardAtRestAndOnlyClaimCloses) {
    heard->Listen({NotifType::PopupClosed});
    QVRewardsPopup& popup = Open({Coin(1500), Gem(20), ItemReward(3, 2)});
    finger->Seconds(0.7f);
    EXPECT_FALSE(popup.CanClose());
    // The first card comes without a tap; taps while it comes in are lost.
    Tap();
    // Two taps land during the entrance, at about 0.7 and 0.9 seconds. Had either counted,
    // AnimIndex would have gone past 1 below.
    finger->Seconds(0.2f);
    Tap();
    finger->Seconds(2);
    EXPECT_EQ(popup.AnimIndex(), 1);
    EXPECT_EQ(CardTitle(), Text("coin"));
    // Amounts are shortened on the card: 1500 reads as +1.5K.
    EXPECT_EQ(finger->TextOf("RewardsPopup/BigItem/Count"), "+1.5K");

    // This tap brings the gem card. The one 0.3 seconds later falls into its entrance and is
    // dropped, so the index ends at 2 and not 3.
    Tap();
    finger->Seconds(0.3f);
    Tap();
    finger->Seconds(2);
    EXPECT_EQ(popup.AnimIndex(), 2);
    EXPECT_EQ(CardTitle(), Text("gem"));
    Tap();
    finger->Seconds(2);
    EXPECT_EQ(CardTitle(), "CANNON");
    EXPECT_EQ(Sprite(popup.BigItem->Icon), "icons/booster_cannon");
    EXPECT_FALSE(popup.ClaimBtn->IsActiveSelf());

    ASSERT_TRUE(TapToSummary(popup));
    EXPECT_EQ(popup.SummaryCells().size(), 3u);
    EXPECT_EQ(finger->TextOf("RewardsPopup/SummaryHead/Desc2"), Text("reward_summary"));
    // Back must leave the popup standing even at the summary; the tap on Claim is what closes it,
    // with a single PopupClosed.
    finger->Back();
    finger->Seconds(1);
    EXPECT_TRUE(finger->Exists("RewardsPopup"));
    finger->Tap("RewardsPopup/Claim");
    finger->Seconds(1);
    EXPECT_FALSE(finger->Exists("RewardsPopup"));
    EXPECT_EQ(heard->Count(NotifType::PopupClosed), 1);
}

TEST_F(RewardsPopupTest, ABoxShakesOpensAndOnlyThenATapBringsTheFirstCard) {
    QVRewardsPopup& popup = Open({Coin(50)}, 10);
    finger->Seconds(0.8f);
    EXPECT_EQ(Sprite(popup.ChestIcon), "icons/box_2");
    Tap();
    finger->Seconds(2);
    EXPECT_EQ(Sprite(popup.ChestIcon), "icons/box_2_open");
    // The tap and the two seconds after it only opened the box. The index stays 0 until the next
    // tap, which also puts the chest panel away.
    EXPECT_EQ(popup.AnimIndex(), 0);
    Tap();
    finger->Seconds(2);
    EXPECT_FALSE(popup.ChestPanel->IsActiveSelf());
    EXPECT_EQ(popup.AnimIndex(), 1);
}

TEST_F(RewardsPopupTest, TheSummaryFillsRowsOfThreeAndCentresItsSections) {
    struct Case {
        const char* name;
        std::vector<Reward> rewards;
        std::vector<float> cellYs;  // in each cell's section, resources first
        float shift;                // of the summary panel from its place
    };
    // Coins and gems may repeat in the list, and each entry keeps its own cell instead of being
    // added up: seven rewards, seven cells.
    const std::vector<Reward> sevenResources = {Coin(1), Gem(2), Coin(3), Gem(4), Coin(5), Gem(6), Coin(7)};
    const Case cases[] = {
        {"seven resources", sevenResources, {0, 0, 0, -170, -170, -170, -170}, 0},
        {"resources and items", {Coin(1), ItemReward(3), ItemReward(9)}, {0, 0, 0}, 85},
        {"items alone", {ItemReward(12)}, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVRewardsPopup& popup = Open(c.rewards);
        // Read before the summary is built, so that the shift is measured from the panel's own
        // place, whatever the layout says that is.
        const float start = popup.SummaryPanel->Position().y;
        ASSERT_TRUE(TapToSummary(popup));
        // Sizes are compared with ASSERT because the loop below indexes both lists together.
        // Heights are relative to a cell's own section, so in the mixed case the coin and both
        // items stand at 0.
        ASSERT_EQ(popup.SummaryCells().size(), c.cellYs.size());
        for (size_t i = 0; i < c.cellYs.size(); ++i)
            EXPECT_EQ(popup.SummaryCells()[i]->GetNode().Position().y, c.cellYs[i]);
        // The panel moves only when both sections are filled, by 85 in the mixed case. One section
        // alone leaves it at 0.
        EXPECT_FLOAT_EQ(popup.SummaryPanel->Position().y - start, c.shift);
        EXPECT_FALSE(popup.BarRewardPanel->IsActiveSelf());
        // The popup has to be gone before the next case opens another under the same path.
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(RewardsPopupTest, BarSkinsAloneWaitWithSparksShowTheirPanelAndStillBringClaim) {
    QVRewardsPopup& popup = Open({ItemReward(30)});
    // No tap is sent here. At 2.2 seconds the sparks still hold the card back, and three seconds
    // later it has come by itself.
    finger->Seconds(2.2f);
    EXPECT_TRUE(popup.Sparks->IsActiveSelf());
    EXPECT_EQ(popup.AnimIndex(), 0);
    finger->Seconds(3);
    EXPECT_EQ(popup.AnimIndex(), 1);
    ASSERT_NE(popup.BigItem->SkinView(), nullptr);
    EXPECT_EQ(popup.BigItem->SkinView()->Scale(), (Vec2{3.5f, 4.5f}));
    EXPECT_EQ(finger->TextOf("RewardsPopup/BigItem/Count"), Text("big_reward_unlocked_skin_desc"));

    const float start = popup.SummaryPanel->Position().y;
    ASSERT_TRUE(TapToSummary(popup));
    // A bar skin gets its panel in place of a cell, so Claim must come even though the list of
    // cells is empty.
    EXPECT_TRUE(popup.SummaryCells().empty());
    EXPECT_TRUE(popup.BarRewardPanel->IsActiveSelf());
    EXPECT_EQ(finger->TextOf("RewardsPopup/SummaryHead/Desc2"), "COMET");
    EXPECT_EQ(popup.SummaryPanel->Position().y, start);
}

TEST_F(RewardsPopupTest, SkinsTakeTheirOwnShowcaseScale) {
    const std::pair<int, Vec2> cases[] = {{23, {3, 4.5f}}, {28, {3, 4.5f}},   {30, {3.5f, 4.5f}},
                                          {36, {3.5f, 4}}, {1, {3.5f, 3.5f}}, {39, {3.5f, 3.5f}}};
    // The skin id is printed on failure, since the pairs carry no case name.
    for (const auto& [skin, scale] : cases) EXPECT_EQ(QVBigRewardItem::SkinScale(skin), scale) << skin;
}

TEST_F(RewardsPopupTest, AnItemTheCatalogueLacksIsShownWithTheNeutralPicture) {
    // Id 99 is not in the catalogue. It must still take its turn as a card and its cell in the
    // summary, which makes two cells with the coin.
    QVRewardsPopup& popup = Open({ItemReward(99, 3), Coin(5)});
    finger->Seconds(2);
    EXPECT_EQ(popup.AnimIndex(), 1);
    EXPECT_EQ(Sprite(popup.BigItem->Icon), reward_art::NeutralSprite);
    ASSERT_TRUE(TapToSummary(popup));
    EXPECT_EQ(popup.SummaryCells().size(), 2u);
}

}  // namespace
}  // namespace qv::testing
