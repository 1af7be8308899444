/*
 * Checks that notifications open the right detail screens over the menu and that marks for new
 * items reach the inventory buttons. A test posts a notification with its data, runs the scene
 * long enough for the popup to appear, and reads the header or level text to see that the data
 * arrived. Finding the popup is asserted first, because its text is then read through a pointer
 * that would otherwise be null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "model/BoxPosibility.h"
#include "model/Reward.h"
#include "popups/ArenaDetailsPopup/ArenaDetailsPopup.h"
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"
#include "popups/LevelUpPopup/QVLevelUpPopup.h"
#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NavigationType;
using QVConstants::NotifType;

using CollectionsOpeners = MenuFixture;

// Packs the data NavigateToMenu expects: the destination first, then the id of the item or arena
// to open.
std::vector<int> To(NavigationType type, int id) {
    return {static_cast<int>(type), id};
}

TEST_F(CollectionsOpeners, DetailsOpenOnTheItemAndArenaThatWereAskedFor) {
    QVAllItemsData items;
    QVItemData cannon;
    cannon.Id = 3;
    cannon.ItemType = QVConstants::ItemType::booster;
    cannon.Title = "Cannon";
    items.Items = {cannon};
    store->SetItems(std::move(items));
    Open();
    Post(NotifType::NavigateToMenu, To(NavigationType::item_details, 3));
    finger->Seconds(1.5f);
    ASSERT_TRUE(finger->Exists("ItemDetailsPopup"));
    EXPECT_EQ(stage->Scene().GetInChildren<ItemDetailsPopup>()->HeaderText->GetText(), "Cannon");

    // The item's popup is not closed before this, so the arena's details must also open while
    // another popup was the last thing asked for.
    Post(NotifType::NavigateToMenu, To(NavigationType::arena_details, 4));
    finger->Seconds(1.5f);
    ASSERT_TRUE(finger->Exists("ArenaDetailsPopup"));
    EXPECT_EQ(stage->Scene().GetInChildren<ArenaDetailsPopup>()->HeaderText->GetText(),
              QVLocalizationManager::Instance()->GetLocalizedValue("arena_2"));
}

TEST_F(CollectionsOpeners, BoxContentsDropInWithoutCountingAsAPopup) {
    MainSceneController& scene = Open();
    BoxPosibility box;
    box.Title = "chance";
    Post(NotifType::ShowShopPackDetailsPopup, box);
    finger->Seconds(1);
    ASSERT_TRUE(finger->Exists("ShopPackDetailPopup"));
    // The box title is a localization key and not the text itself: it is looked up first and then
    // put in capitals.
    EXPECT_EQ(
        stage->Scene().GetInChildren<ShopPackDetailPopup>()->HeaderTxt->GetText(),
        QVLocalizationManager::Instance()->UpperCase(QVLocalizationManager::Instance()->GetLocalizedValue("chance")));
    EXPECT_EQ(scene.OpenPopupCount(), 0);
}

TEST_F(CollectionsOpeners, ALevelUpOpensItsScreenOnThePlayersLevel) {
    Open();
    // Set after Open, so the screen must read the level when it is opened and not one remembered
    // from when the menu was built.
    Profile().Level.Level = 7;
    Post(NotifType::ShowLevelUp, std::vector<Reward>{Reward(QVConstants::RewardType::coin, -1, 500)});
    finger->Seconds(1.5f);
    ASSERT_TRUE(finger->Exists("LevelUpPopup"));
    EXPECT_NE(stage->Scene().GetInChildren<QVLevelUpPopup>()->LevelText->GetText().find('7'), std::string::npos);
}

TEST_F(CollectionsOpeners, TheFootersNewMarksReachTheInventoryButtons) {
    MainSceneController& scene = Open();
    Post(NotifType::NewBoosterAvailable, true);
    Post(NotifType::NewSkinAvailable, false);
    // Posted notifications need a frame to be delivered. The direct call further down takes effect
    // at once and is checked without one.
    finger->Frames();
    EXPECT_TRUE(scene.Inventory->NewBoosterBadge->IsActiveSelf());
    EXPECT_FALSE(scene.Inventory->NewSkinBadge->IsActiveSelf());
    // The first argument is for boosters, the second for skins. Both are the reverse of what was
    // posted, so each badge is seen to change.
    scene.UpdateNewBoosterBadges(false, true);
    EXPECT_FALSE(scene.Inventory->NewBoosterBadge->IsActiveSelf());
    EXPECT_TRUE(scene.Inventory->NewSkinBadge->IsActiveSelf());
}

}  // namespace
}  // namespace qv::testing
