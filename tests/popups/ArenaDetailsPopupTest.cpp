/*
 * Opens the arena details popup on a small catalogue and three arenas, and checks its header,
 * story and fee as well as the pages of items the arena unlocks. The fixture stocks the store and
 * profile first, because Open builds the popup from an arena id alone. Open then waits out the
 * slide-in, so tests read resting positions and taps land. Trophies in the profile decide which
 * fee detail shows, and a tapped item is heard as a navigation note.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/Text.h"
#include "model/ArenasData.h"
#include "popups/ArenaDetailsPopup/ArenaBoosterItem.h"
#include "popups/ArenaDetailsPopup/ArenaDetailsPopup.h"
#include "popups/ArenaDetailsPopup/ArenaUnlockedItems.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;
using ::testing::ElementsAre;

QVArenaData Arena(int id, float unlockTrophy, int bet, std::vector<int> items) {
    QVArenaData arena;
    arena.Id = id;
    // Three ids share one base arena, by integer division: id 2 gives 1 / 3 + 1 = 1, id 5 gives 4
    // / 3 + 1 = 2 and id 8 gives 7 / 3 + 1 = 3.
    arena.BaseArenaId = (id - 1) / 3 + 1;
    arena.UnlockTrophy = unlockTrophy;
    arena.Bet = bet;
    arena.UnlockItems = std::move(items);
    return arena;
}

struct ArenaDetailsPopupTest : PopupFixture {
    ArenaDetailsPopupTest() {
        StockSmallCatalogue();
        ArenasData arenas;
        // Arena 2 names one id twice over the catalogue's edge and a support item, which have no page.
        arenas.Arenas = {Arena(2, 0, 100, {3, 9, 12, 3, 99, 40}), Arena(5, 1200, 1500, {30, 1}),
                         Arena(8, 4000, 25000, {})};
        Store().SetArenas(arenas);
        Profile().Trophy = 1200;
    }
    ArenaDetailsPopup& Open(int arenaId) {
        auto& popup = Make<ArenaDetailsPopup>(ArenaDetailsPopup::AssetKey);
        popup.SetData(arenaId);
        popup.Show();
        finger->Seconds(0.8f);
        return popup;
    }
    // Puts whichever fee detail is showing into one string, such as "locked 1.5K 1,200" or "fee
    // 100", and checks on the way that exactly one of the two is active.
    static std::string Detail(const ArenaDetailsPopup& popup) {
        EXPECT_NE(popup.LockedArenaFeeAndTrophyDetail->IsActiveSelf(), popup.EntryFeeDetail->IsActiveSelf());
        if (popup.LockedArenaFeeAndTrophyDetail->IsActiveSelf())
            return "locked " + popup.LockedArenaFeeText->GetText() + " " + popup.LockedArenaUnlockedTrophy->GetText();
        return "fee " + popup.UnlockedArenaFeeText->GetText();
    }
};

TEST_F(ArenaDetailsPopupTest, TheBaseArenaGivesNameColourAndStoryAndTrophiesDecideTheFeeDetail) {
    struct Case {
        int arena;
        int trophies;
        const char* name;
        Color color;
        std::string detail;
    };
    // Arena 5 needs 1200 trophies: 1200 opens it and 1199 does not, so the limit itself counts as
    // reached. Fees are shortened, 1500 to 1.5K, while trophies are written in full with a comma.
    const Case cases[] = {
        {2, 0, "arena_1", Color::White, "fee 100"},
        {5, 1200, "arena_2", QVConstants::ToColor("#0D091BFF"), "fee 1.5K"},
        {5, 1199, "arena_2", QVConstants::ToColor("#0D091BFF"), "locked 1.5K 1,200"},
        {8, 10, "arena_3", Color::White, "locked 25K 4,000"},
    };
    for (const Case& c : cases) {
        // Gives each case its own number in a failure message: arena 5 with 1199 trophies reads
        // 51199.
        SCOPED_TRACE(c.arena * 10000 + c.trophies);
        Profile().Trophy = c.trophies;
        ArenaDetailsPopup& popup = Open(c.arena);
        EXPECT_EQ(popup.HeaderText->GetText(), QVLocalizationManager::Instance()->GetLocalizedValue(c.name));
        EXPECT_EQ(popup.HeaderText->GetColor(), c.color);
        EXPECT_EQ(popup.Desc->GetText(),
                  QVLocalizationManager::Instance()->GetLocalizedValue(std::string(c.name) + "_story"));
        EXPECT_EQ(Detail(popup), c.detail);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(ArenaDetailsPopupTest, ItemsFillFourColumnsPerPageAndEachPageIsARowTallerThanItsItems) {
    ArenaDetailsPopup& popup = Open(2);
    const ArenaUnlockedItems& items = *popup.UnlockedItems;
    std::vector<int> boosters;
    for (const ArenaBoosterItem* item : items.Boosters()) boosters.push_back(item->ItemId());
    // The list 3, 9, 12, 3, 99, 40 keeps its order and its repeated 3, and loses just 99 and 40.
    EXPECT_THAT(boosters, ElementsAre(3, 9, 12, 3));
    EXPECT_TRUE(items.Skins().empty());
    const float p = items.Padding();
    const float w = items.ItemWidth;
    const float h = items.ItemHeight;
    // Four columns have five gaps around them, so the padding is what remains of 960 after four
    // item widths, split in five.
    EXPECT_FLOAT_EQ(p, (960 - 4 * w) / 5);
    // The fourth item is still in the first row, with three steps of padding plus width before it.
    // Positions go down as y falls, hence -p.
    EXPECT_EQ(items.Boosters()[3]->GetNode().Position(), (Vec2{p + (p + w) * 3, -p}));
    // Four items fill one row, but the page is sized for two. The empty skins page follows the
    // same rule and gets one row.
    EXPECT_FLOAT_EQ(items.BoostersPageContainer->Size().y, p + (p + h) * 2);
    EXPECT_FLOAT_EQ(items.SkinsPageContainer->Size().y, p + (p + h));
    EXPECT_FALSE(items.Boosters()[2]->CommonImg->IsActiveSelf());
    EXPECT_TRUE(items.Boosters()[2]->RareImg->IsActiveSelf());
}

TEST_F(ArenaDetailsPopupTest, TheSecondTabSlidesToTheSkinsAndATapOnAnItemAsksForItsDetails) {
    heard->Listen({NotifType::NavigateToMenu});
    ArenaDetailsPopup& popup = Open(5);
    const ArenaUnlockedItems& items = *popup.UnlockedItems;
    ASSERT_EQ(items.Skins().size(), 2u);
    // The pages move from 480 to -480, a shift of 960, the same width the columns are fitted into.
    EXPECT_FLOAT_EQ(items.PagesContainer->Position().x, 480);
    finger->Tap("ArenaDetailsPopup/Unlocked/Tabs/Tab1");
    finger->Seconds(0.6f);
    EXPECT_EQ(items.Page(), 1);
    EXPECT_FLOAT_EQ(items.PagesContainer->Position().x, -480);
    finger->Tap("ArenaDetailsPopup/Unlocked/View/Pages/Skins/Item");
    finger->Frames(2);
    ASSERT_EQ(heard->notes.size(), 1u);
    // The note carries a vector of ints, the kind of page and then the item id. The any_cast needs
    // exactly that type and throws on another.
    EXPECT_THAT(std::any_cast<std::vector<int>>(heard->notes[0].Data),
                ElementsAre(static_cast<int>(QVConstants::NavigationType::item_details), 30));
    finger->Tap("ArenaDetailsPopup/Back");
    finger->Seconds(1);
    EXPECT_FALSE(finger->Exists("ArenaDetailsPopup"));
}

}  // namespace
}  // namespace qv::testing
