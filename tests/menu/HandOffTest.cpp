#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "arena/ArenaLayouts.h"
#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/assets/SpriteStore.h"
#include "engine/ui/Graphic.h"
#include "frame/NotifType.h"
#include "menu/QVFooter.h"
#include "menu/QVPageView.h"
#include "model/PostMatchData.h"
#include "model/QVAlertData.h"
#include "net/WSAPI.h"
#include "tests/menu/MenuFixture.h"
#include "tests/sim/MatchFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

/// The menu with the match page's layouts, for a player past the first matches.
class HandOff : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        if (!stage) return;
        RegisterMatchLayouts();
        store->SetProfile(Player());
        Profile().TotalMatch = 20;
    }
    /// What the answer to "pre_match" posts.
    std::shared_ptr<MatchData> Found() {
        auto match = std::make_shared<MatchData>(fixture::MakeMatch(1));
        store->LastMatchData = store->LastCliendMatchData = match;
        Post(NotifType::PreMatchReceived, match);
        finger->Frames(3);
        return match;
    }
    /// Moves the device clock, which the match runs by, with the frames.
    void Wait(float seconds) {
        for (float gone = 0; gone < seconds; gone += 0.1f) {
            clock.Advance(std::chrono::milliseconds(100));
            finger->Seconds(0.1f);
        }
    }
    bool MenuShown() { return Scene().MainLayer->IsEnabled() && Scene().MenuInput->interactable; }
};

TEST_F(HandOff, AFoundMatchGoesUnderTheMenuWhichStepsAsideSevenSecondsLaterAndReturnsAfterwards) {
    Open();
    Found();
    GameController* page = Scene().GamePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetNode().SiblingIndex(), 0);
    Wait(6.5f);
    EXPECT_TRUE(Scene().MainLayer->IsEnabled()) << "drawn while the match's intro starts under it";
    Wait(1);
    EXPECT_FALSE(MenuShown());
    SpriteStore& sprites = SpriteStore::Instance();
    EXPECT_FALSE(sprites.IsLoaded("cards")) << "the carousel's cards go while the match covers the menu";

    Scene().BackFromGame(false);
    finger->Seconds(1);
    EXPECT_EQ(Scene().GamePage(), nullptr);
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(sprites.IsLoaded("cards")) << "and come back with it";
    EXPECT_TRUE(Scene().PageView->IsEnabled());
    EXPECT_FLOAT_EQ(Scene().Footer->GetNode().Position().y, 0);

    // A rematch goes straight into a new search.
    Found();
    Scene().BackFromGame(true);
    finger->Seconds(1);
    EXPECT_EQ(Scene().GamePage(), nullptr);
    EXPECT_TRUE(Scene().Searching());
    EXPECT_FALSE(Scene().PageView->IsEnabled());
}

TEST_F(HandOff, AfterAReconnectionAMatchPausedOverTenSecondsIsGivenUpAndAShorterPauseResumes) {
    for (const int away : {11, 9}) {
        SCOPED_TRACE(away);
        Open();
        auto match = Found();
        for (int tenths = 0; match->Status != GameStatus::inplay && tenths < 200; ++tenths) Wait(0.1f);
        ASSERT_EQ(match->Status, GameStatus::inplay);
        Scene().OnPause(true);
        EXPECT_EQ(match->Status, GameStatus::paused);
        clock.Advance(std::chrono::seconds(away));
        Post(NotifType::ProfileReceived, std::make_shared<QVProfile>(Profile()));
        finger->Frames(2);
        if (away > 10) {
            EXPECT_EQ(match->P1.Score, 0);
            EXPECT_EQ(match->P2.Score, 3);
        } else {
            EXPECT_EQ(match->Status, GameStatus::inplay);
        }
        Scene().BackFromGame(false);
        stage->Scene().Find("Canvas")->Destroy();
        finger->Frames(2);
    }
}

// The same blip in the count-down gives the match up before it starts: it is reported once, and no match is played
// behind its result.
TEST_F(HandOff, AMatchGivenUpAfterAReconnectionInItsCountDownNeverStarts) {
    Open();
    auto match = Found();
    Wait(11.5f);
    ASSERT_EQ(match->Status, GameStatus::not_started);
    Scene().OnPause(true);
    clock.Advance(std::chrono::seconds(11));
    Post(NotifType::ProfileReceived, std::make_shared<QVProfile>(Profile()));
    Wait(10);
    EXPECT_EQ(match->Status, GameStatus::ended);
    EXPECT_EQ(match->P2.Score, 3);
    ASSERT_NE(Scene().GamePage(), nullptr);
    EXPECT_EQ(Scene().GamePage()->GetArena()->GetBot(), nullptr) << "an opponent plays behind the result";
    Scene().BackFromGame(false);
}

TEST_F(HandOff, ARefusedOrSilentRequestClosesTheSearchAndALateAnswerStillPlaysItsMatch) {
    Open();
    auto alerts = [&] { return static_cast<int>(Scene().Popups->Children().size()); };
    // The server's own alert for the request while it waits closes the search at once, with no second word.
    Scene().SearchStarted();
    Wait(10.5f);
    ASSERT_TRUE(Scene().MatchRequested());
    WSAPI::Instance()->ParseMessage(R"({"r":"pre_match","n":"pre_match","e":"not_enough_coin","d":"undefined"})");
    finger->Seconds(1);
    EXPECT_FALSE(Scene().Searching());
    EXPECT_TRUE(Scene().PageView->IsEnabled());
    Wait(10);
    EXPECT_EQ(alerts(), 1);

    // Silence for ten seconds says something went wrong; an answer after that is a paid match and is played.
    Scene().SearchStarted();
    Wait(10.5f);
    ASSERT_TRUE(Scene().MatchRequested());
    Wait(10);
    EXPECT_FALSE(Scene().Searching());
    EXPECT_FALSE(Scene().MatchRequested());
    EXPECT_EQ(alerts(), 2);
    Found();
    ASSERT_NE(Scene().GamePage(), nullptr);
    EXPECT_FALSE(Scene().PageView->IsEnabled());
    // Still in sight while the match loads, but no longer touched: a battle tap cannot start a second search.
    EXPECT_TRUE(Scene().MainLayer->IsEnabled());
    EXPECT_FALSE(Scene().MenuInput->interactable);
    Wait(7.5f);
    EXPECT_FALSE(MenuShown());
}

// A match that ends with the server's result shows the result; one without (a report left unanswered, an arena
// that never loaded) leads straight back to the menu, with no result screen of zero rewards.
TEST_F(HandOff, AMatchWithoutAResultLeadsStraightBackToTheMenu) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        Open();
        Found();
        Wait(7.5f);
        GameController* page = Scene().GamePage();
        ASSERT_NE(page, nullptr);
        page->GameOver(answered ? std::make_shared<PostMatchData>() : nullptr);
        Wait(2);
        EXPECT_EQ(finger->Exists("GameEndPopup"), answered);
        EXPECT_EQ(Scene().GamePage() != nullptr, answered);
        EXPECT_TRUE(MenuShown());
        if (answered) Scene().BackFromGame(false);
        stage->Scene().Find("Canvas")->Destroy();
        finger->Frames(2);
    }
}

TEST_F(HandOff, TheRetreatQuestionShowsOverTheRunningMatchWhichTakesTouchesAgainAfterwards) {
    Open();
    auto match = Found();
    Wait(7.5f);
    ASSERT_FALSE(MenuShown());
    // The match page asks by the navigation types themselves.
    Post(NotifType::NavigateToMenu,
         std::vector<QVConstants::NavigationType>{QVConstants::NavigationType::retreat_popup});
    finger->Seconds(1);
    ASSERT_TRUE(finger->Exists("RetreatPopup/Resume"));
    EXPECT_FALSE(MenuShown()) << "the match stays in sight under the question";
    finger->Tap("RetreatPopup/Resume");
    finger->Tap("RetreatPopup/Retreat");  // the second tap lands while it slides out and does nothing
    finger->Seconds(1);
    EXPECT_FALSE(finger->Exists("RetreatPopup"));
    EXPECT_NE(match->P2.Score, 3) << "the match was not given up";
    EXPECT_FALSE(MenuShown());
}

}  // namespace
}  // namespace qv::testing
