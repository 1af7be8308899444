/*
 * Tests the booster picker shown before a match: what the strip offers, how a booster reaches a
 * slot, auto fill, dragging and closing. The fixture fills the store with a small catalogue and
 * inventory, and Open replaces the popup's Send with a recorder, so requests gather in sent and
 * nothing else happens to them. The slots change only when the profile has been updated and
 * SelectedBoosterChanged is posted, so tests play the answering side themselves. Time moves
 * through the finger, except in the drag test, which also steers a manual clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVServices.h"
#include "menu/widgets/BoosterSelectionItem.h"
#include "menu/widgets/BoosterStrip.h"
#include "menu/widgets/QVBoosterSlot.h"
#include "model/QVAllItemsData.h"
#include "model/UserDataManager.h"
#include "popups/PopupLayouts.h"
#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"
#include "tests/popups/StoreOnDisk.h"

namespace qv {
namespace {

using QVConstants::Rarity;
using testing::ElementsAre;
using testing::Pair;
using Sent = std::vector<std::pair<int, int>>;

struct PreMatchBoosterPopupTest : ::testing::Test {
    PreMatchBoosterPopupTest() {
        // Clears shared state before the engine and the store are set up, so that they start from
        // fresh services.
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        finger = std::make_unique<UiDriver>(*engine);
        store = &disk.Use();
        // Catalogue order: 1 common, 2 legendary, 3 epic, 4 common, 5 rare (not owned), 6 a skin.
        QVAllItemsData items;
        for (auto [id, rarity] : {std::pair{1, Rarity::common},
                                  {2, Rarity::legendary},
                                  {3, Rarity::epic},
                                  {4, Rarity::common},
                                  {5, Rarity::rare},
                                  {6, Rarity::mythic}}) {
            QVItemData& item = items.Items.emplace_back();
            item.Id = id;
            item.Rarity = rarity;
            // Item 6 is a skin with an owned count of 1, which shows that the type keeps it out of
            // the strip and not the count.
            item.ItemType = id == 6 ? QVConstants::ItemType::bar_skin : QVConstants::ItemType::booster;
        }
        store->SetItems(std::move(items));
        QVProfile profile;
        profile.BoosterSlotCount = 3;
        profile.SelectedBoosters = {4, -1, -1};
        // Raised here so that a test can see the popup lower it on opening.
        profile.CanShowBoosterSelect = true;
        // Pairs of id and owned count. Booster 5 has 0 and so counts as not owned; booster 3 has
        // 12, enough to overflow a one-digit counter.
        profile.Inventory = {{1, 2}, {2, 1}, {3, 12}, {4, 3}, {5, 0}, {6, 1}};
        store->SetProfile(std::move(profile));
    }
    ~PreMatchBoosterPopupTest() override {
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    QVPrematchBoosterPopup& Open() {
        Node* node = engine->GetLayouts().Build(QVPrematchBoosterPopup::AssetKey, *scene);
        auto& picker = *node->Get<QVPrematchBoosterPopup>();
        // Set before Init and before any tap, so no request can go out by another way. The lambda
        // holds the fixture, which outlives the popup.
        picker.Send = [this](int slot, int id) { sent.emplace_back(slot, id); };
        picker.Init({});
        // Lets the opening animation finish, so that taps land on widgets at their final places.
        finger->Seconds(0.4f);
        return picker;
    }
    std::vector<int> Strip(const QVPrematchBoosterPopup& picker) const {
        std::vector<int> ids;
        for (const auto& item : picker.Strip->Items()) ids.push_back(item->GetBoosterId());
        return ids;
    }

    fixture::StoreOnDisk disk;
    std::unique_ptr<Engine> engine;
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    UserDataManager* store = nullptr;
    Sent sent;
};

TEST_F(PreMatchBoosterPopupTest, TheStripOffersOwnedBoostersByRarityAndTheSlotsShowTheProfile) {
    QVPrematchBoosterPopup& picker = Open();
    EXPECT_FALSE(store->Profile()->CanShowBoosterSelect);
    // Slotted ones are offered too; none owned and skins are not.
    EXPECT_EQ(Strip(picker), (std::vector<int>{1, 4, 3, 2}));
    ASSERT_EQ(picker.BoosterSlots.size(), 3u);
    EXPECT_EQ(picker.BoosterSlots[0]->GetBoosterId(), 4);
    EXPECT_EQ(picker.BoosterSlots[0]->CountText->GetText(), "3");
    EXPECT_EQ(picker.BoosterSlots[1]->GetBoosterId(), -1);
    EXPECT_FALSE(picker.SlotsContent->Children()[3]->IsActiveSelf()) << "the fourth slot is not the player's";
}

TEST_F(PreMatchBoosterPopupTest, ABoosterGoesToTheChosenSlotAndTheSlotsRedrawOnlyFromTheAnswer) {
    QVPrematchBoosterPopup& picker = Open();
    finger->Tap("PreMatchBoosterPopup/Booster3");
    EXPECT_TRUE(sent.empty()) << "no slot chosen yet";

    finger->Tap("PreMatchBoosterPopup/Panel/Slots/Slot2");
    EXPECT_EQ(picker.SelectedSlot(), 2);
    EXPECT_TRUE(picker.BoosterSlots[2]->SelectedFrame->IsActiveSelf());
    finger->Seconds(0.3f);
    finger->Tap("PreMatchBoosterPopup/Booster3");
    EXPECT_THAT(sent, ElementsAre(Pair(2, 3)));
    // Sending ends the selection at once, so a second booster tapped now would have no slot to go
    // to.
    EXPECT_EQ(picker.SelectedSlot(), -1);
    EXPECT_FALSE(picker.BoosterSlots[2]->SelectedFrame->IsActiveSelf());
    EXPECT_EQ(picker.BoosterSlots[2]->GetBoosterId(), -1) << "nothing changes before the answer";

    // Plays the answer: the profile changes first, then the notification tells the popup to read
    // it again. In the other order it might redraw from the old values.
    store->Profile()->SelectedBoosters = {4, -1, 3};
    NotificationCenter::Post(nullptr, QVConstants::NotifType::SelectedBoosterChanged);
    finger->Frames();
    EXPECT_EQ(picker.BoosterSlots[2]->GetBoosterId(), 3);
    // The inventory holds 12 of these, and counts above nine are cut to "9+".
    EXPECT_EQ(picker.BoosterSlots[2]->CountText->GetText(), "9+");
}

TEST_F(PreMatchBoosterPopupTest, AQuickDragScrollsWithoutChoosingAndALateOneIsStillATap) {
    // The frames leave this clock alone: a drag begins at the instant of its press unless the test moves it on.
    ManualClock clock;
    QVPrematchBoosterPopup& picker = Open();
    const Node& content = *picker.Strip->Content;
    // A slot is chosen first, so a tap wrongly produced by the drag would show up in sent.
    finger->Tap("PreMatchBoosterPopup/Slot0");
    finger->Seconds(0.5f);
    const float start = content.Position().x;
    finger->Drag("PreMatchBoosterPopup/Booster1", {-300, 0});
    EXPECT_NE(content.Position().x, start) << "a drag at once scrolls the strip";
    EXPECT_TRUE(sent.empty());
    finger->Seconds(1);
    // The scroll's release brought no tap, so nothing of it may swallow the next one.
    finger->Tap("PreMatchBoosterPopup/Booster3");
    EXPECT_THAT(sent, ElementsAre(Pair(0, 3)));

    finger->Tap("PreMatchBoosterPopup/Slot1");
    finger->Seconds(3);
    const float settled = content.Position().x;
    // The press, moves and release are fed by hand from here on, because the clock has to advance
    // between the press and the first move.
    const Vec2 at = finger->Reach("PreMatchBoosterPopup/Booster4");
    engine->Feed({.kind = InputEvent::Kind::PointerDown, .position = at});
    finger->Frames();
    // The hold is what turns the following moves from a scroll into a late drag; without it this
    // would repeat the first half of the test.
    clock.Advance(300ms);
    // The finger travels 30 units in small steps, as a real hand would, and not in one jump.
    for (float dx : {10.f, 20.f, 30.f}) {
        engine->Feed({.kind = InputEvent::Kind::PointerMove, .position = at + Vec2{dx, 0}});
        finger->Frames();
    }
    engine->Feed({.kind = InputEvent::Kind::PointerUp, .position = at + Vec2{30, 0}});
    finger->Frames();
    EXPECT_NEAR(content.Position().x, settled, 1) << "a drag after a hold does not scroll";
    EXPECT_THAT(sent, ElementsAre(Pair(0, 3), Pair(1, 4))) << "and its release on the icon is a tap";
}

TEST_F(PreMatchBoosterPopupTest, AutoFillPutsTheRarestUnslottedBoostersInTheEmptySlots) {
    struct Case {
        std::vector<int> selected;
        Sent expected;
    };
    // With 4 slotted, the free boosters by falling rarity are 2, 3 and 1, so slots 1 and 2 get 2
    // and 3. With 2 slotted, slot 0 gets 3, and slot 2 gets 1, which ties with 4 on rarity but
    // comes earlier in the catalogue. Full slots send nothing.
    const Case cases[] = {
        {{4, -1, -1}, {{1, 2}, {2, 3}}},
        {{-1, 2, -1}, {{0, 3}, {2, 1}}},
        {{4, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.selected));
        sent.clear();
        store->Profile()->SelectedBoosters = c.selected;
        QVPrematchBoosterPopup& picker = Open();
        finger->Tap("PreMatchBoosterPopup/Panel/AutoFill");
        EXPECT_EQ(sent, c.expected);
        // The old popup has to go before the next round, or the tap path would match two of them.
        picker.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(PreMatchBoosterPopupTest, APressOutsideThePanelClosesItEvenWhileItGrows) {
    // Built without Open, which would wait out the growth; three frames leave the panel still
    // growing when it is pressed.
    Node* node = engine->GetLayouts().Build(QVPrematchBoosterPopup::AssetKey, *scene);
    node->Get<QVPrematchBoosterPopup>()->Init({});
    finger->Frames(3);
    finger->Tap("PreMatchBoosterPopup/Panel");
    finger->Seconds(0.5f);
    ASSERT_TRUE(finger->Exists("PreMatchBoosterPopup")) << "a press inside keeps it";
    // This point lies outside the panel, so the same kind of press now closes the popup.
    finger->TapAt({540, 1800});
    finger->Seconds(0.3f);
    EXPECT_FALSE(finger->Exists("PreMatchBoosterPopup"));
}

}  // namespace
}  // namespace qv
