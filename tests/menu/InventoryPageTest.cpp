/*
 * Drives the inventory page inside the main scene: its statistics and upgrade button, the four
 * booster slots, and the strip from which a booster is picked for a slot. SetUp fills the store
 * and the profile first; a test may then change them, opens the scene and brings the page into
 * view. Later changes to the profile are made in place and reach the page through a posted
 * notification. The page's outgoing requests are replaced by lambdas that count or record, so the
 * tests play the server's part themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVToolTip.h"
#include "kit/ThemedButton.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "menu/QVPageView.h"
#include "menu/widgets/BoosterSelectionItem.h"
#include "menu/widgets/BoosterStrip.h"
#include "menu/widgets/QVBoosterSlot.h"
#include "model/QVAlertData.h"
#include "model/QVParams.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using QVConstants::ItemType;
using QVConstants::NotifType;
using QVConstants::Rarity;
using QVConstants::SkillType;

// The title is built from the id, so id 9 reads "Item 9"; fields not set here keep the defaults of
// QVItemData.
QVItemData Item(int id, ItemType type, Rarity rarity) {
    QVItemData item;
    item.Id = id;
    item.ItemType = type;
    item.Rarity = rarity;
    item.Title = "Item " + std::to_string(id);
    return item;
}

UserSkillLevel Skill(SkillType type, int level) {
    UserSkillLevel s;
    s.SkillType = type;
    s.Level = level;
    return s;
}

/// The inventory page of the main scene, over a catalogue of a skin and four boosters in mixed rarities.
class InventoryPage : public MenuFixture {
protected:
    // The base SetUp comes first because it provides the store and profile filled in below.
    // Nothing is built yet, so a test can still adjust these values before it calls Open.
    void SetUp() override {
        MenuFixture::SetUp();
        QVAllItemsData items;
        // The boosters stand as 9, 3, 12, 7, out of rarity order on purpose: a strip that merely
        // copied the catalogue would show the legendary 9 first.
        items.Items = {Item(1, ItemType::bar_skin, Rarity::common), Item(9, ItemType::booster, Rarity::legendary),
                       Item(3, ItemType::booster, Rarity::common), Item(12, ItemType::booster, Rarity::rare),
                       Item(7, ItemType::booster, Rarity::common)};
        store->SetItems(std::move(items));
        QVParams params;
        params.NewSlotTrophy = 250;
        params.SlotGemAmount = 200;
        store->Params = params;
        Profile().SelectedBar = 1;
        Profile().BoosterSlotCount = 3;
        Profile().SelectedBoosters = {3, -1, -1};
        // Pairs of item id and count. Booster 12 has an entry with a count of 0, which must not
        // pass for an owned one.
        Profile().Inventory = {{1, 1}, {3, 4}, {9, 1}, {7, 12}, {12, 0}};
        // The skill at level 1 can still be raised; the one at level 5 is at its top and serves to
        // show that it is left out.
        Profile().SkillLevels = {Skill(SkillType::speed, 1), Skill(SkillType::speed, 5)};
        Profile().SkillPoints = 2;
        Profile().Coin = 300;
        // Equal to the profile's slot count, so no slot is newly opened. The unlock test lowers it
        // to 2 to create that difference.
        store->SetLastBoosterSlotCount(3);
        store->SetBoostersThatOwnedBefore({3});
    }

    InventoryPageController& Page() { return *Scene().Inventory; }
    QVBoosterSlot& Slot(int i) { return *Page().BoosterSlots[i]; }
    std::vector<int> Strip() {
        std::vector<int> ids;
        for (const auto& item : Page().Strip->Items()) ids.push_back(item->GetBoosterId());
        return ids;
    }
    // Page 0 is the inventory; the second of waiting lets the scroll and the page's opening settle
    // before anything is tapped.
    void ShowInventory() {
        Scene().PageView->PageSelected(0);
        finger->Seconds(1);
    }
};

TEST_F(InventoryPage, ShowsTheStatisticsAndPulsesOnlyWhileAnUpgradeIsAffordable) {
    // The rate is cut, not rounded: 7 of 9 is 77.7 and shows "77%". No matches at all must give
    // "0%" instead of a division by zero. The upgrade needs both currencies: 2 points with 300
    // coins is enough, 1 point with 300 coins or 99 points with 299 coins is not.
    struct Case {
        int matches, wins;
        const char* rate;
        int points, coins;
        bool affordable;
    };
    // The skill at its last level never counts, whatever the player holds.
    const Case cases[] = {{0, 0, "0%", 2, 300, true}, {9, 7, "77%", 1, 300, false}, {3, 1, "33%", 99, 299, false}};
    Open();
    ShowInventory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Profile().TotalMatch = c.matches;
        Profile().TotalWon = c.wins;
        Profile().SkillPoints = c.points;
        Profile().Coin = c.coins;
        Post(NotifType::UpdateInventory);
        finger->Frames();
        EXPECT_EQ(Page().WinRateText->GetText(), c.rate);
        EXPECT_EQ(Page().CanUpgrade(), c.affordable);
        EXPECT_EQ(Page().UpgradeSkillsRedAlert->IsActiveSelf(), c.affordable);
        EXPECT_EQ(Page().IsPulsing(), c.affordable);
        // Grey rather than in another colour when nothing can be paid for, and still the way to the skills.
        const auto& face = *Page().UpgradeBtn->Get<kit::ThemedButton>();
        EXPECT_EQ(face.IsDisabled(), !c.affordable);
        EXPECT_TRUE(face.IsInteractable());
    }
    // The last case left the upgrade unaffordable, so the pulse has to be brought back before
    // leaving the page can be seen to stop it.
    Profile().SkillPoints = 2;
    Profile().Coin = 300;
    Post(NotifType::UpdateInventory);
    finger->Frames();
    Scene().PageView->PageSelected(1);
    finger->Seconds(1);
    EXPECT_FALSE(Page().IsPulsing()) << "leaving the page stops the pulse";
    ShowInventory();
    EXPECT_TRUE(Page().IsPulsing());
}

TEST_F(InventoryPage, LockedSlotsShowTheirPriceAndOnlyTheGemSlotAsksTheServer) {
    Profile().BoosterSlotCount = 2;
    Profile().Gem = 500;
    Open();
    ShowInventory();
    // Slots count from 0: with two open, index 2 is the trophy slot priced by NewSlotTrophy and
    // index 3 the gem slot priced by SlotGemAmount.
    EXPECT_TRUE(Slot(2).IsLocked());
    EXPECT_EQ(Slot(2).UnlockAmountText->GetText(), "250");
    EXPECT_EQ(Slot(3).UnlockAmountText->GetText(), "200");
    // The 500 gems would cover the price of 200, so the colour here depends on the order of the
    // slots and not on the balance.
    EXPECT_NE(Slot(3).UnlockAmountText->GetColor(), Color::White) << "not yet payable: the third is shut";
    int unlocks = 0;
    Slot(3).UnlockSlot = [&unlocks] { ++unlocks; };
    finger->Tap("InventoryPage/Slot3");
    finger->Seconds(0.5f);
    EXPECT_EQ(unlocks, 0);
    EXPECT_TRUE(Scene().ToolTip->IsOpen()) << "the trophy rule is explained";

    Profile().BoosterSlotCount = 3;
    Post(NotifType::UpdateInventory);
    finger->Seconds(1);
    EXPECT_EQ(Slot(3).UnlockAmountText->GetColor(), Color::White);
    Slot(3).UnlockSlot = [&unlocks] { ++unlocks; };
    finger->Tap("InventoryPage/Slot3");
    EXPECT_EQ(unlocks, 1) << "the server checks the gems";
    // From ten on the label stops counting, so the twelve of booster 7 in the fixture would read
    // "9+".
    EXPECT_EQ(QVBoosterSlot::CountLabel(9), "9");
    EXPECT_EQ(QVBoosterSlot::CountLabel(10), "9+");
}

TEST_F(InventoryPage, TheThirdSlotWaitsForThePageToPlayItsUnlockOnce) {
    // One less than the profile's three slots, which makes the third slot newly opened and leaves
    // its animation pending.
    store->SetLastBoosterSlotCount(2);
    Open();
    Scene().PageView->PageSelected(1);
    finger->Seconds(1);
    EXPECT_TRUE(Page().UnlockAnimPending());
    EXPECT_TRUE(Slot(2).IsWaitingForUnlock());
    EXPECT_TRUE(Slot(2).LockedImg->IsActiveSelf()) << "drawn locked until the page is seen";
    // It is open all the same: a tap picks its booster and never buys the gem slot.
    int unlocks = 0;
    // All four slots get the counter, so a purchase started by any of them would show, not just
    // one by the slot under test.
    for (int i = 0; i < 4; ++i) Slot(i).UnlockSlot = [&unlocks] { ++unlocks; };
    Slot(2).ItemSelected();
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(Page().SelectedSlot(), 2);
    ShowInventory();
    EXPECT_FALSE(Page().UnlockAnimPending());
    EXPECT_FALSE(Slot(2).LockedImg->IsActiveSelf());
    EXPECT_TRUE(Slot(2).EmptyPlusImg->IsActiveSelf());
    Post(NotifType::UpdateInventory);
    finger->Frames();
    EXPECT_FALSE(Page().UnlockAnimPending()) << "a later refresh does not play it again";
    // The store now holds the profile's own count, so the difference that called for the animation
    // is gone.
    EXPECT_EQ(store->LastBoosterSlotCount(), 3);
}

TEST_F(InventoryPage, TheStripOffersOwnedBoostersAndSendsTheChoiceForTheSelectedSlot) {
    std::vector<std::pair<int, int>> sent;
    Open();
    // Records the slot and the booster id. No answer follows by itself; the test posts it further
    // down.
    Page().SelectBooster = [&sent](int slot, int id) { sent.emplace_back(slot, id); };
    ShowInventory();
    finger->Tap("InventoryPage/Slot1");
    finger->Seconds(1);
    EXPECT_TRUE(Page().IsPickerOpen());
    EXPECT_EQ(Page().SelectedSlot(), 1);
    // Rarity first, catalogue order within it; none with a count of 0.
    EXPECT_EQ(Strip(), (std::vector<int>{3, 7, 9}));
    EXPECT_FALSE(Page().BuyBoosterBtn->IsActiveSelf());
    // The strip reads 3, 7, 9, and only 3 was stored as owned before, so the badge first appears
    // on the second item.
    EXPECT_FALSE(Page().Strip->Items()[0]->NewBadge->IsActiveSelf()) << "seen before";
    EXPECT_TRUE(Page().Strip->Items()[1]->NewBadge->IsActiveSelf());
    EXPECT_EQ(store->BoostersThatOwnedBefore(), (std::vector<int>{3, 7, 9})) << "recorded as seen at once";

    finger->Tap("InventoryPage/Slot2");
    finger->Seconds(0.5f);
    EXPECT_EQ(Page().SelectedSlot(), 2);
    EXPECT_EQ(Strip(), (std::vector<int>{3, 7, 9})) << "moving the selection keeps the strip";
    finger->Tap("InventoryPage/Booster9");
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{2, 9}}));
    // Sending the choice clears the selection at once, though the picker itself stays.
    EXPECT_EQ(Page().SelectedSlot(), -1);
    EXPECT_TRUE(Page().IsPickerOpen()) << "open until the answer redraws the row";

    // The server's answer: booster 9 now sits in slot 2. The notification is what closes the
    // picker and empties the strip.
    Profile().SelectedBoosters = {3, -1, 9};
    Post(NotifType::SelectedBoosterChanged);
    finger->Seconds(1);
    EXPECT_FALSE(Page().IsPickerOpen());
    EXPECT_EQ(Slot(2).GetBoosterId(), 9);
    EXPECT_TRUE(Page().Strip->Items().empty());
}

TEST_F(InventoryPage, TheStripTakesTapsOnceItStandsAndAScrollSwallowsNoLaterTap) {
    std::vector<std::pair<int, int>> sent;
    Open();
    Page().SelectBooster = [&sent](int slot, int id) { sent.emplace_back(slot, id); };
    ShowInventory();
    finger->Tap("InventoryPage/Slot1");
    // Long enough for the panel to be active, too short for it to accept a choice; half a second
    // more and it is open.
    finger->Seconds(0.45f);
    ASSERT_TRUE(Page().BoostersPanelFadeGroup->IsActiveSelf()) << "fading in";
    finger->TapAt(Page().Strip->Items()[1]->GetNode().ScreenRect().Center());
    EXPECT_TRUE(sent.empty()) << "a tap on the strip while it fades in";
    finger->Seconds(0.5f);
    ASSERT_TRUE(Page().IsPickerOpen());

    // The fixture's clock stands still, so this drag begins at once and scrolls the strip. The strip lives with the
    // scene: what the scroll leaves behind would reach the next opening too.
    finger->Drag("InventoryPage/Booster3", {300, 0});
    // The drag began on a booster, yet it must count as scrolling and not as choosing that
    // booster.
    EXPECT_TRUE(sent.empty());
    // The middle of the 1080 by 1920 screen lies outside the picker, so this press closes it.
    finger->TapAt({540, 960});
    finger->Seconds(1);
    ASSERT_FALSE(Page().IsPickerOpen());
    finger->Tap("InventoryPage/Slot2");
    finger->Seconds(1);
    finger->Tap("InventoryPage/Booster9");
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{2, 9}}));
}

TEST_F(InventoryPage, APlayerWithoutBoostersIsOfferedTheShopAndAPressOutsideCloses) {
    // Only the bar skin is left. It is owned but is no booster, so the strip has nothing to offer.
    Profile().Inventory = {{1, 1}};
    Open();
    ShowInventory();
    finger->Tap("InventoryPage/Slot1");
    finger->Seconds(1);
    EXPECT_TRUE(Strip().empty());
    EXPECT_TRUE(Page().BuyBoosterBtn->IsActiveSelf());
    finger->TapAt({540, 960});
    finger->Seconds(1);
    EXPECT_FALSE(Page().IsPickerOpen());
    EXPECT_EQ(Page().SelectedSlot(), -1);
}

}  // namespace
}  // namespace qv::testing
