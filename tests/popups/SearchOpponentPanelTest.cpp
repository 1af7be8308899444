/*
 * Runs the opponent search panel in an engine of its own, with a stored profile for the local
 * player. Show closes the two cages and calls back once they meet, after which the search runs.
 * From there either CancelSearchOpp opens the cages again, or OnMatchCreated fills in the opponent
 * and opens them after a pause. Time moves only through finger, so the checks sit at chosen
 * moments between those steps.
 */
#include <gtest/gtest.h>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Dispatcher.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVServices.h"
#include "model/UserDataManager.h"
#include "popups/PopupLayouts.h"
#include "popups/SearchOpponentPanel/SearchOpponentPanel.h"
#include "tests/popups/StoreOnDisk.h"
#include "tests/sim/MatchFixture.h"

namespace qv {
namespace {

struct SearchOpponentPanelTest : ::testing::Test {
    SearchOpponentPanelTest() {
        // Services and dispatcher are global, so they are emptied before the engine is built and
        // again after it is gone. Nothing registered by one test then reaches the next.
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        finger = std::make_unique<UiDriver>(*engine);
        QVProfile profile;
        profile.Nickname = "nova";
        profile.Trophy = 640;
        profile.Power = 250;
        profile.PowerFromBarSkin = 60;
        profile.CurrentArena = 0;  // can afford none
        profile.SelectedBoosters = {1, -1};
        // The profile has to be in the store before Init, as the player's side of the panel is
        // checked straight after it.
        disk.Use().SetProfile(std::move(profile));
        panel = engine->GetLayouts().Build(SearchOpponentPanel::AssetKey, *scene)->Get<SearchOpponentPanel>();
        panel->Init({"icons/booster_aim"}, {{1, "skins/bar_1"}, {2, "skins/bar_2"}});
    }
    ~SearchOpponentPanelTest() override {
        // The driver was built on the engine, so it goes first. The disk is declared first and
        // therefore outlives this whole body.
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    fixture::StoreOnDisk disk;
    std::unique_ptr<Engine> engine;
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    SearchOpponentPanel* panel = nullptr;
};

TEST_F(SearchOpponentPanelTest, CagesCloseThenTheSearchStartsAndCancelOpensThem) {
    EXPECT_EQ(panel->Arena(), 0);
    EXPECT_EQ(panel->P1Nickname->GetText(), "NOVA");
    // The power shown is the player's own plus the bar skin's: 250 + 60 = 310.
    EXPECT_EQ(panel->P1PowerText->GetText(), "310");
    const float closedY = 480;
    EXPECT_GT(panel->TopCage->Position().y, closedY);
    int closed = 0;
    panel->Show(true, [&] { ++closed; });
    finger->Seconds(0.5f);
    // The callback must wait for the cages: not yet at 0.5 seconds, exactly once by 1.1.
    EXPECT_EQ(closed, 0);
    finger->Seconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(panel->TopCage->Position().y, closedY);
    EXPECT_TRUE(panel->VersusField->IsActiveSelf());
    EXPECT_NE(panel->P2Nickname->GetText(), "");

    panel->CancelSearchOpp();
    // The name is taken right after the cancel and compared 0.6 seconds later, which shows that
    // the search no longer changes it.
    const std::string last = panel->P2Nickname->GetText();
    finger->Seconds(0.6f);
    EXPECT_EQ(panel->P2Nickname->GetText(), last);
    EXPECT_FALSE(panel->VersusField->IsActiveSelf());
    EXPECT_GT(panel->TopCage->Position().y, closedY);
    EXPECT_LT(panel->BottomCage->Position().y, -480 - 960);
}

TEST_F(SearchOpponentPanelTest, TheOpponentIsTheOtherSideAndTheBarsStandByTheRecordsSides) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        panel->Show(true, {});
        finger->Seconds(1.2f);
        Json json = fixture::MatchJson(1, {}, {});
        // The local player takes p1 in the first pass and p2 in the second, with the rival on the
        // other side. The P2 labels must show the rival both times.
        json["m"][reversed ? "p2" : "p1"]["id"] = "me";
        Json& them = json["m"][reversed ? "p1" : "p2"];
        them["id"] = "rival";
        them["nickname"] = "kestrel";
        them["trophy"] = 700;
        them["power"] = 420;
        // The bar belongs to the record's p2, whoever plays there. WinnerBar therefore shows bar 2
        // in both passes, while the labels follow the player.
        json["m"]["p2"]["selected_bar"] = 2;
        panel->OnMatchCreated(MatchData(json, "me", GroupParams()));
        EXPECT_EQ(panel->P2Nickname->GetText(), "KESTREL");
        EXPECT_EQ(panel->P2RankText->GetText(), "700");
        EXPECT_EQ(panel->P2PowerText->GetText(), "420");
        SpriteStore& sprites = SpriteStore::Instance();
        EXPECT_EQ(panel->WinnerBar->Find("Skin")->Get<Picture>()->GetSprite(), sprites.Find("skins/bar_2"));
        EXPECT_EQ(panel->LoserBar->Find("Skin")->Get<Picture>()->GetSprite(), sprites.Find("skins/bar_1"));
        finger->Seconds(1.5f);
        EXPECT_TRUE(panel->WinnerBar->IsActiveSelf());
        EXPECT_EQ(panel->GetNode().Rotation(), 0);
        EXPECT_TRUE(panel->CagesClosed());
        // The cages are still closed 1.5 seconds after the match was created and open by 3.7,
        // which also leaves the panel open for the next pass.
        finger->Seconds(2.2f);
        EXPECT_FALSE(panel->CagesClosed());
        EXPECT_FALSE(panel->BG->IsActiveSelf());
    }
}

}  // namespace
}  // namespace qv
