/*
 * Checks a currency panel on its own, built in a bare holder on the fixture's stage rather than
 * inside a menu page. The tests set a panel up with Init, drive it by direct calls or a posted
 * notification, let frames pass and then read its text, opacity and shown amount. The starting
 * amounts come from the fixture's profile: the gem panels begin at 360 although the reward handed
 * to Init holds 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/QVBaseBehaviour.h"
#include "menu/widgets/CurrencyPanel.h"
#include "model/RewardsAnimData.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;
using QVConstants::RewardType;

/// Writes down where the menu is asked to go.
class NavigationWatch : public QVBaseBehaviour {
public:
    std::vector<std::vector<int>> asked;
    void Awake() override {
        subscribeNotification(NotifType::NavigateToMenu,
                              [this](const Notification& n) { asked.push_back(n.DataAs<std::vector<int>>()); });
    }
};

class CurrencyPanelTest : public MenuFixture {
protected:
    CurrencyPanel& Panel() {
        Node& holder = stage->Scene().AddChild("Holder");
        holder.SetSize({400, 200});
        return BuildCurrencyPanel(holder);
    }
};

TEST_F(CurrencyPanelTest, CountsTheRightThingAndOpensTheShopSectionThatSellsIt) {
    // The three results fit a tenth of the amount held between 5 and 15: 40 would give 4 and is
    // raised to 5, 120 gives 12, and 1000 would give 100 and is cut to 15.
    EXPECT_EQ(CurrencyPanel::IconCount(40), 5);
    EXPECT_EQ(CurrencyPanel::IconCount(120), 12);
    EXPECT_EQ(CurrencyPanel::IconCount(1000), 15);

    auto& watch = stage->Scene().AddChild("Watch").Add<NavigationWatch>();
    CurrencyPanel& gems = Panel();
    int clicks = 0;
    gems.Init(
        "icons/gem", Reward(RewardType::gem, -1, 0), true, {}, [&] { ++clicks; }, true);
    EXPECT_EQ(gems.Amount->GetText(), "360");
    gems.Clicked();
    EXPECT_EQ(clicks, 1);
    // The click's own action has already run by here; the navigation request is read only after a
    // frame has passed.
    finger->Frames(1);
    ASSERT_EQ(watch.asked.size(), 1u);
    EXPECT_EQ(watch.asked[0][0], static_cast<int>(QVConstants::NavigationType::shop_gem_section));

    // A type of none leaves the panel as it was: still buyable, still counting gems.
    gems.Init("icons/xp", Reward(RewardType::none, -1, 0), false, {}, {}, false);
    EXPECT_TRUE(gems.PlusIcon->IsActiveSelf());
    EXPECT_EQ(gems.ShownAmount(), 360);

    // Experience can be bought through its action alone; a panel that cannot be bought ignores taps.
    CurrencyPanel& xp = Panel();
    xp.Init(
        "icons/xp", Reward(RewardType::xp, -1, 0), true, {}, [&] { ++clicks; }, true);
    xp.Clicked();
    CurrencyPanel& coins = Panel();
    coins.Init(
        "icons/coin", Reward(RewardType::coin, -1, 0), false, {}, [&] { ++clicks; }, true);
    coins.Clicked();
    finger->Frames(1);
    // One click from the gem panel and one from experience; the coin panel adds none. The request
    // count stays at 1, so experience opened no shop section.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(watch.asked.size(), 1u);
}

TEST_F(CurrencyPanelTest, AHiddenPanelTakesEveryRewardInAndFadesOutOnce) {
    CurrencyPanel& panel = Panel();
    int completed = 0;
    panel.Init(
        "icons/gem", Reward(RewardType::gem, -1, 0), false, [&] { ++completed; }, {}, false);
    EXPECT_EQ(panel.GetNode().Opacity(), 0);
    Post(NotifType::UpdateMiniHeaderWithAnim,
         RewardsAnimData({540, 900}, {Reward(RewardType::gem, -1, 40), Reward(RewardType::coin, -1, 120)}));
    finger->Seconds(1.2f);
    EXPECT_EQ(panel.GetNode().Opacity(), 1);
    EXPECT_TRUE(panel.AnimLayoutOpen());
    finger->Seconds(8);
    // Both rewards add into this one panel, whatever their type.
    EXPECT_EQ(panel.ShownAmount(), 360 + 160);
    EXPECT_FALSE(panel.AnimLayoutOpen());
    EXPECT_EQ(panel.GetNode().Opacity(), 0);
    // Two rewards came in, yet the completion callback runs once, for the animation as a whole.
    EXPECT_EQ(completed, 1);
}

TEST_F(CurrencyPanelTest, AnItemNoLongerOwnedCountsDownToNothing) {
    Profile().Inventory = {InventoryItem{}};
    Profile().Inventory[0].ItemId = 3;
    Profile().Inventory[0].Count = 7;
    CurrencyPanel& panel = Panel();
    panel.Init("icons/booster_cannon", Reward(RewardType::item, 3, 0), true, {}, {}, true);
    EXPECT_EQ(panel.ShownAmount(), 7);
    // Drops the entry itself instead of setting its count to 0, so the panel has to read a missing
    // item as none owned.
    Profile().Inventory.clear();
    panel.UpdateWithSmallAnim();
    finger->Seconds(2);
    EXPECT_EQ(panel.ShownAmount(), 0);
    EXPECT_EQ(panel.Amount->GetText(), "0");
}

}  // namespace
}  // namespace qv::testing
