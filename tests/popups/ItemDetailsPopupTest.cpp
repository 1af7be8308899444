/*
 * Checks the item details popup against a small catalogue, a profile and two arenas that the
 * fixture stocks before each test. A test adjusts that store, opens the popup for one item id and
 * reads back the texts, flags and badges it drew. Tapping buy or select runs a callback that
 * writes into a list, so the test itself then edits the profile and posts the notification that
 * makes the popup redraw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>

#include "engine/core/EnumNames.h"
#include "engine/ui/Picture.h"
#include "menu/widgets/QVSkillBadge.h"
#include "model/ArenasData.h"
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"
#include "popups/Showcase/RewardArt.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;
using ::testing::ElementsAre;

struct ItemDetailsPopupTest : PopupFixture {
    // The arenas decide the unlock line: item 3 belongs to arena 1 and item 9 to arena 4. Item 30
    // is unlocked but not in the inventory, and bar 1 is the selected one, so without further
    // changes item 30 opens as a skin for sale.
    ItemDetailsPopupTest() {
        StockSmallCatalogue();
        ArenasData arenas;
        QVArenaData first;
        first.Id = 1;
        first.BaseArenaId = 1;
        first.UnlockItems = {3, 1};
        QVArenaData fourth;
        fourth.Id = 4;
        fourth.BaseArenaId = 2;
        fourth.UnlockItems = {9, 30};
        arenas.Arenas = {first, fourth};
        Store().SetArenas(arenas);
        Profile().UnLockedItemIds = {3, 1, 9, 30};
        Profile().SelectedBar = 1;
        Profile().Inventory = {{1, 1}};
    }
    // Waits 0.8 seconds after showing, so that the popup has settled before a test reads or taps
    // it. The callbacks note the command with its item id: buying item 30 is recorded as "buy 30".
    ItemDetailsPopup& Open(int itemId) {
        auto& popup = Make<ItemDetailsPopup>(ItemDetailsPopup::AssetKey);
        popup.SetData(itemId, {[this](int id) { sent.push_back("buy " + std::to_string(id)); },
                               [this](int id) { sent.push_back("select " + std::to_string(id)); }});
        popup.Show();
        finger->Seconds(0.8f);
        return popup;
    }
    // Reduces the controls to one string by taking the first active one in the order buy, select,
    // active badge. The buy button's label is appended, so a price of 40 reads "buy 40".
    std::string Shown(const ItemDetailsPopup& popup) const {
        if (popup.BuyBtn->IsActiveSelf()) return "buy " + finger->TextOf("ItemDetailsPopup/Dialog/Buy");
        if (popup.SelectBtn->IsActiveSelf()) return "select";
        if (popup.ActiveBadge->IsActiveSelf()) return finger->TextOf("ItemDetailsPopup/Dialog/Active");
        return "nothing";
    }
    // Grows through a test and is not emptied between taps, so expectations list the commands so
    // far in order.
    std::vector<std::string> sent;
};

TEST_F(ItemDetailsPopupTest, ABoosterShowsItsNameRarityArenaStoryAndClassButNoSkinControls) {
    // Index 1 is item 9 in the stocked catalogue. Its class has to be set before Open, because the
    // popup draws from the catalogue.
    Store().Items()->Items[1].ItemClass = QVConstants::ItemClass::comeback_artist;
    // Both pairs deduce to int with const char*, whatever the length of the literal, which lets
    // them share one initializer list.
    for (const auto& [id, classText] : {std::pair{9, "COMEBACK ARTIST"}, std::pair{3, ""}}) {
        SCOPED_TRACE(id);
        ItemDetailsPopup& popup = Open(id);
        const QVItemData& item = *Store().Items()->Find(id);
        EXPECT_EQ(finger->TextOf("ItemDetailsPopup/Dialog/Ribbon"), item.Title);
        EXPECT_EQ(finger->TextOf("ItemDetailsPopup/Dialog/Rarity"),
                  Text("rarity_" + std::string(EnumName(item.Rarity))));
        EXPECT_EQ(finger->TextOf("ItemDetailsPopup/Dialog/UnlockAt"),
                  id == 9 ? "UNLOCKS IN FROST LAGOON" : "UNLOCKS IN NEBULA DOME");
        EXPECT_EQ(finger->TextOf("ItemDetailsPopup/Dialog/Desc"),
                  QVLocalizationManager::Instance()->GetLocalizedValue("item_desc_" + std::to_string(id)));
        EXPECT_EQ(popup.ItemCategory->IsActiveSelf(), *classText != 0);
        if (*classText) {
            EXPECT_EQ(finger->TextOf("ItemDetailsPopup/Dialog/Category"), classText);
        }
        EXPECT_EQ(Shown(popup), "nothing");
        EXPECT_FALSE(popup.BarShadow->IsActiveSelf());
        EXPECT_TRUE(popup.Badges().empty());
        // The next pass finds its nodes by the same paths, so the old popup has to be gone before
        // another opens.
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(ItemDetailsPopupTest, ASkinOffersBuyUseInUseOrLockedByWhatThePlayerHas) {
    struct Case {
        const char* name;
        int skin;
        std::vector<InventoryItem> inventory;
        int selected;
        bool unlocked;
        std::string shown;
    };
    // Owning a skin depends on the inventory entry, not on its amount: {30, 0} still offers
    // select, while no entry at all offers buy for 40.
    const Case cases[] = {
        {"locked", 30, {}, 1, false, Text("locked")},
        {"in use", 30, {{30, 1}}, 30, true, Text("active")},
        {"for sale", 30, {}, 1, true, "buy 40"},
        {"owned, even with none left", 30, {{30, 0}}, 1, true, "select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces these three profile fields whole, so nothing carries over from the
        // case before.
        Profile().Inventory = c.inventory;
        Profile().SelectedBar = c.selected;
        Profile().UnLockedItemIds = c.unlocked ? std::vector<int>{30} : std::vector<int>{};
        ItemDetailsPopup& popup = Open(c.skin);
        EXPECT_EQ(Shown(popup), c.shown);
        EXPECT_TRUE(popup.BarShadow->IsActiveSelf());
        EXPECT_FALSE(popup.DescText->GetNode().IsActiveSelf());
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(ItemDetailsPopupTest, BuyingAndUsingSendTheirCommandAndTheAnswersRedrawWithoutNewBadges) {
    ItemDetailsPopup& popup = Open(30);
    ASSERT_EQ(popup.Badges().size(), 1u);
    finger->Tap("ItemDetailsPopup/Dialog/Buy");
    EXPECT_THAT(sent, ElementsAre("buy 30"));

    // The profile is changed before the note is posted, because the redraw takes the new state
    // from the profile.
    Profile().Inventory.push_back({30, 1});
    NotificationCenter::Post(nullptr, NotifType::SkinBought);
    finger->Frames(2);
    EXPECT_EQ(Shown(popup), "select");
    finger->Tap("ItemDetailsPopup/Dialog/Select");
    EXPECT_THAT(sent, ElementsAre("buy 30", "select 30"));

    Profile().SelectedBar = 30;
    NotificationCenter::Post(nullptr, NotifType::SelectedBarChanged);
    finger->Frames(2);
    EXPECT_EQ(Shown(popup), Text("active"));
    // The popup has redrawn twice by now; a redraw that appended badges would leave more than one.
    EXPECT_EQ(popup.Badges().size(), 1u);
}

TEST_F(ItemDetailsPopupTest, SkillBadgesStandCentredFiftyApart) {
    // Index 4 is item 30, and its stocked effects are replaced by three so that there is a middle
    // badge to check.
    Store().Items()->Items[4].SkillEffects = {QVSkillEffectData("speed", 15), QVSkillEffectData("power", 10),
                                              QVSkillEffectData("time", 5)};
    ItemDetailsPopup& popup = Open(30);
    ASSERT_EQ(popup.Badges().size(), 3u);
    std::vector<float> xs;
    for (QVSkillBadge* badge : popup.Badges()) xs.push_back(badge->GetNode().Position().x);
    // Three badges with centres 250 apart and centred on zero stand at -250, 0 and 250.
    EXPECT_THAT(xs, ElementsAre(-250, 0, 250));
    // Badges keep the order of the effects, so index 1 is the power effect with level 10.
    EXPECT_EQ(popup.Badges()[1]->SkillLevelText->GetText(), "%10");
    EXPECT_EQ(popup.Badges()[1]->GetSkillType(), QVConstants::SkillType::power);
}

TEST_F(ItemDetailsPopupTest, AnItemTheCatalogueLacksShowsTheNeutralPictureAndNoControls) {
    ItemDetailsPopup& popup = Open(99);
    EXPECT_EQ(popup.Icon->Get<Picture>()->GetSprite()->name, reward_art::NeutralSprite);
    EXPECT_EQ(Shown(popup), "nothing");
    EXPECT_FALSE(popup.RarityPanelBg->IsActiveSelf());
}

TEST_F(ItemDetailsPopupTest, ItLeavesThePagesInSightAndTheBackButtonClosesIt) {
    // Listening starts before Open because the note is posted while the popup opens. Its bool is
    // false for this popup, which leaves the pages behind it in sight.
    heard->Listen({NotifType::PopupOpened});
    ItemDetailsPopup& popup = Open(3);
    EXPECT_TRUE(popup.CanClose());
    ASSERT_EQ(heard->notes.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(heard->notes[0].Data));
    finger->Tap("ItemDetailsPopup/Dialog/Close");
    finger->Seconds(1);
    EXPECT_FALSE(finger->Exists("ItemDetailsPopup"));
}

}  // namespace
}  // namespace qv::testing
