#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/Text.h"
#include "menu/widgets/SectionHeader.h"
#include "popups/BoosterSelectPopup/BoosterSelectPopup.h"
#include "popups/BoosterSelectPopup/DetailedBoosterItem.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;
using ::testing::ElementsAre;

int Nav(QVConstants::NavigationType type) {
    return static_cast<int>(type);
}

struct BoosterSelectPopupTest : PopupFixture {
    BoosterSelectPopupTest() { StockSmallCatalogue(); }
    BoosterSelectPopup& Open() {
        auto& popup = Make<BoosterSelectPopup>(BoosterSelectPopup::AssetKey);
        popup.Init();
        popup.Show();
        finger->Seconds(0.8f);
        return popup;
    }
    /// Each title and card as "text@y" or "id@y", in the order placed.
    static std::vector<std::string> Layout(const BoosterSelectPopup& popup) {
        std::vector<std::pair<float, std::string>> placed;
        for (const SectionHeader* h : popup.Headers())
            placed.emplace_back(-h->GetNode().Position().y,
                                h->HeaderText->GetText() + "@" + std::to_string(int(h->GetNode().Position().y)));
        for (const DetailedBoosterItem* b : popup.Boosters())
            placed.emplace_back(-b->GetNode().Position().y + 0.5f,
                                std::to_string(b->ItemId) + "@" + std::to_string(int(b->GetNode().Position().y)));
        std::ranges::stable_sort(placed, {}, &std::pair<float, std::string>::first);
        std::vector<std::string> out;
        for (auto& [y, text] : placed) out.push_back(text);
        return out;
    }
};

TEST_F(BoosterSelectPopupTest, SectionsStackOwnedThenForSaleThenLockedWithTheirSpaces) {
    struct Case {
        const char* name;
        std::vector<InventoryItem> inventory;
        std::vector<int> unlocked;
        std::vector<std::string> layout;
    };
    const Case cases[] = {
        {"nothing owned: the sale title at the top, a section space before the locked one",
         {{3, 0}},
         {3, 12},
         {"NOT OWNED YET@0", "3@-115", "12@-115", "LOCKED@-625", "9@-720"}},
        {"all unlocked owned: the locked title two section spaces below",
         {{3, 2}, {12, 1}},
         {3, 12},
         {"AVAILABLE@0", "3@-95", "12@-95", "LOCKED@-655", "9@-750"}},
        {"two entries of one booster make two cards",
         {{3, 1}, {3, 4}},
         {3},
         {"AVAILABLE@0", "3@-95", "3@-95", "LOCKED@-655", "12@-750", "9@-750"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile().Inventory = c.inventory;
        Profile().UnLockedItemIds = c.unlocked;
        BoosterSelectPopup& popup = Open();
        EXPECT_EQ(Layout(popup), c.layout);
        // The list reaches below its last card.
        float lowest = 0;
        for (const DetailedBoosterItem* b : popup.Boosters())
            lowest = std::max(lowest, -b->GetNode().Position().y + b->GetNode().Size().y);
        EXPECT_GE(popup.ScrollContent->Size().y, lowest);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(BoosterSelectPopupTest, OwnedBoostersAreNewOnlyTheFirstTime) {
    heard->Listen({NotifType::NewBoosterRefreshed});
    Profile().Inventory = {{12, 1}};
    Profile().UnLockedItemIds = {12};
    BoosterSelectPopup& first = Open();
    ASSERT_FALSE(first.Boosters().empty());
    EXPECT_TRUE(first.Boosters()[0]->NewBadge->IsActiveSelf());
    EXPECT_THAT(Store().BoostersThatOwnedBefore(), ElementsAre(12));
    EXPECT_EQ(heard->Count(NotifType::NewBoosterRefreshed), 1);
    first.GetNode().Destroy();
    finger->Frames();
    BoosterSelectPopup& second = Open();
    EXPECT_FALSE(second.Boosters()[0]->NewBadge->IsActiveSelf());
}

TEST_F(BoosterSelectPopupTest, CardsNotOwnedOpenTheirDetailsAndTheSaleTitleLeadsToTheShop) {
    heard->Listen({NotifType::NavigateToMenu});
    Profile().Inventory = {{3, 1}};
    Profile().UnLockedItemIds = {3, 12};
    BoosterSelectPopup& popup = Open();
    DetailedBoosterItem& owned = *popup.Boosters()[0];
    DetailedBoosterItem& forSale = *popup.Boosters()[1];
    DetailedBoosterItem& locked = *popup.Boosters()[2];
    EXPECT_TRUE(locked.LockImg->IsActiveSelf());
    EXPECT_FALSE(locked.Count->GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(forSale.Icon->Opacity(), 0.25f);
    owned.OnClicked();
    EXPECT_FALSE(owned.NewBadge->IsActiveSelf());
    forSale.OnClicked();
    locked.OnClicked();
    finger->Frames(2);
    ASSERT_EQ(heard->notes.size(), 2u);
    EXPECT_THAT(std::any_cast<std::vector<int>>(heard->notes[0].Data),
                ElementsAre(Nav(QVConstants::NavigationType::item_details), 12));
    EXPECT_THAT(std::any_cast<std::vector<int>>(heard->notes[1].Data),
                ElementsAre(Nav(QVConstants::NavigationType::item_details), 9));

    heard->notes.clear();
    popup.Headers()[1]->OnClick();
    finger->Frames(2);
    EXPECT_TRUE(heard->notes.empty());
    finger->Seconds(1);
    EXPECT_FALSE(finger->Exists("BoosterSelectPopup"));
    ASSERT_EQ(heard->notes.size(), 1u);
    EXPECT_THAT(std::any_cast<std::vector<int>>(heard->notes[0].Data),
                ElementsAre(Nav(QVConstants::NavigationType::shop_booster_section)));
}

}  // namespace
}  // namespace qv::testing
