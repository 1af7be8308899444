/*
 * Checks how the bar popup places skins in three sections, owned, for sale and locked, and what a
 * click on a skin does. Sections stack downwards, so the start of each one depends on the rows
 * taken by those before it. The profile decides the section: inventory makes a skin owned, an
 * unlocked id puts it up for sale, and the rest are locked. The popup's buy and select callbacks
 * only write to sent, so a test that wants a purchase must change the profile and post the note
 * itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/BarSelectPopup/BarSelectPopup.h"
#include "popups/BarSelectPopup/DetailedBarItem.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::ItemType;
using QVConstants::NotifType;
using QVConstants::Rarity;
using ::testing::ElementsAre;

struct BarSelectPopupTest : PopupFixture {
    BarSelectPopupTest() {
        StockSmallCatalogue();
        // Two more skins: one for sale, one locked.
        Store().Items()->Items.push_back(Item(23, ItemType::bar_skin, Rarity::rare, "Frost"));
        Store().Items()->Items.push_back(Item(36, ItemType::bar_skin, Rarity::legendary, "Flare"));
        // Skin 1 is also in the inventory, so it is owned, 23 and 30 are for sale, and 36, named
        // in neither, is locked.
        Profile().UnLockedItemIds = {1, 30, 23};
        Profile().Inventory = {{1, 1}};
        Profile().SelectedBar = 1;
        Profile().Gem = 100;
    }
    BarSelectPopup& Open() {
        auto& popup = Make<BarSelectPopup>(BarSelectPopup::AssetKey);
        popup.Init({[this](int id) { sent.push_back("buy " + std::to_string(id)); },
                    [this](int id) { sent.push_back("select " + std::to_string(id)); }});
        popup.Show();
        finger->Seconds(0.8f);
        return popup;
    }
    // The lookup throws for an id without an item. TitleY below has no such check: SectionTitle
    // gives null for a section that is not shown, so ask it for present sections only.
    static Vec2 At(const BarSelectPopup& popup, int id) { return popup.BarItems().at(id)->GetNode().Position(); }
    static float TitleY(const BarSelectPopup& popup, const char* key) { return popup.SectionTitle(key)->Position().y; }
    std::vector<std::string> sent;
};

TEST_F(BarSelectPopupTest, OwnedThenForSaleThenLockedEachByItsRowsAndBuyRows) {
    BarSelectPopup& popup = Open();
    const float x0 = BarSelectPopup::Grid.StartX();
    EXPECT_FLOAT_EQ(TitleY(popup, "owned_bars"), -20);
    EXPECT_EQ(At(popup, 1), (Vec2{x0, -20 - 95}));
    // Sale starts on the next row: cell 3.
    EXPECT_FLOAT_EQ(TitleY(popup, "not_owned_bars"), -460 - 20 - 95 - 50);
    // One row of 460 is taken by the owned skin, so the sale title is at -625 and its items are 95
    // lower, at -720. Skin 23 comes before 30 although the profile names 30 first.
    EXPECT_EQ(At(popup, 23), (Vec2{x0, -460 - 20 - 190 - 50}));
    EXPECT_EQ(At(popup, 30), (Vec2{x0 + 340, -460 - 20 - 190 - 50}));
    // Locked after the sale row, which stands 30 taller.
    EXPECT_FLOAT_EQ(TitleY(popup, "locked_bars"), -30 - 920 - 20 - 190 - 100);
    // Two rows make 920. With the extra 30 the title is at -1260 and the item 95 lower, at -1355,
    // so the content below must be at least 1755 high.
    EXPECT_EQ(At(popup, 36), (Vec2{x0, -30 - 920 - 20 - 285 - 100}));
    EXPECT_GE(popup.ScrollContent->Size().y, -At(popup, 36).y + 400);
    EXPECT_TRUE(popup.BarItems().at(1)->ActiveImg->IsActiveSelf());
    EXPECT_TRUE(popup.BarItems().at(36)->LockImg->IsActiveSelf());
    EXPECT_EQ(popup.BarItems().at(23)->Cost->GetText(), "40");
}

TEST_F(BarSelectPopupTest, WithNothingOwnedTheNextSectionStartsOnTheSecondRow) {
    struct Case {
        const char* name;
        std::vector<int> unlocked;
        float saleTitle;  // 0 for none
        float lockedTitle;
    };
    const Case cases[] = {
        {"one for sale", {30}, -460 - 20 - 95 - 50, -30 - 920 - 20 - 190 - 100},
        // No sale still counts a buy row's 30 above the locked title.
        {"none for sale", {}, 0, -30 - 460 - 20 - 95 - 50},
    };
    Profile().Inventory.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile().UnLockedItemIds = c.unlocked;
        BarSelectPopup& popup = Open();
        if (c.saleTitle != 0) {
            EXPECT_FLOAT_EQ(TitleY(popup, "not_owned_bars"), c.saleTitle);
        } else {
            EXPECT_EQ(popup.SectionTitle("not_owned_bars"), nullptr);
        }
        EXPECT_FLOAT_EQ(TitleY(popup, "locked_bars"), c.lockedTitle);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(BarSelectPopupTest, BuyingTheLastSkinForSaleMovesItIntoTheOwnedRowsAndDropsTheSaleTitle) {
    Profile().UnLockedItemIds = {1, 23};
    BarSelectPopup& popup = Open();
    ASSERT_NE(popup.SectionTitle("not_owned_bars"), nullptr);
    popup.BarItems().at(23)->BuyBtn->Get<Button>()->OnClick(PointerEvent{});
    EXPECT_THAT(sent, ElementsAre("buy 23"));

    // The buy callback changed nothing, so the purchase is made here. The 40 gems are taken from
    // 100 before the note is posted, so the popup finds the new state whenever it handles it.
    Profile().Inventory.push_back({23, 1});
    Profile().Gem = 60;
    NotificationCenter::Post(nullptr, NotifType::SkinBought);
    finger->Seconds(1.5f);
    EXPECT_EQ(popup.SectionTitle("not_owned_bars"), nullptr);
    // The bought skin takes the second cell of the first owned row, one column step of 340 to the
    // right of skin 1.
    EXPECT_EQ(At(popup, 23), (Vec2{BarSelectPopup::Grid.StartX() + 340, -20 - 95}));
    EXPECT_TRUE(popup.BarItems().at(23)->NewBadge->IsActiveSelf());
    EXPECT_EQ(popup.GemText->GetText(), "60");
    EXPECT_THAT(Store().SkinsThatOwnedBefore(), ::testing::Contains(23));
}

TEST_F(BarSelectPopupTest, AnOwnedSkinEvenTheOneInUseIsSelectedAndClosesOthersOpenTheirDetails) {
    heard->Listen({NotifType::NavigateToMenu});
    // The second number for skin 1 is 0 here instead of 1, and the skin must still count as owned.
    Profile().Inventory = {{1, 0}};
    BarSelectPopup& popup = Open();
    // Skin 30 is for sale, so clicking the item itself asks for details and buys nothing. The
    // popup stays open, and the check on sent below would show a stray buy.
    popup.BarItems().at(30)->OnClicked();
    finger->Frames(2);
    ASSERT_EQ(heard->notes.size(), 1u);
    EXPECT_THAT(std::any_cast<std::vector<int>>(heard->notes[0].Data),
                ElementsAre(static_cast<int>(QVConstants::NavigationType::item_details), 30));
    popup.BarItems().at(1)->OnClicked();
    EXPECT_THAT(sent, ElementsAre("select 1"));
    finger->Seconds(1);
    EXPECT_FALSE(finger->Exists("BarSelectPopup"));
}

}  // namespace
}  // namespace qv::testing
