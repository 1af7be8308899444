#include <gtest/gtest.h>

#include <string>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "frame/QVConstants.h"
#include "frame/SceneManager.h"
#include "menu/ArenaSelect/ArenaSelectPanel.h"
#include "menu/MainPageController.h"
#include "menu/MainSceneController.h"
#include "menu/QVPageView.h"
#include "model/MatchData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "server/Server.h"
#include "tests/support/GameHarness.h"

namespace qv {
namespace {

/// A device that plays its way around the menu: from the launch screen to the battle page, between arenas, into a
/// search and out again, through two matches and out of the result screen by both of its buttons.
class MatchRoad : public ::testing::Test {
protected:
    MainSceneController* Menu() {
        for (Node* scene : game.GetEngine().Scenes())
            if (auto* menu = scene->GetInChildren<MainSceneController>()) return menu;
        return nullptr;
    }
    GameController* Page() { return Menu() ? Menu()->GamePage() : nullptr; }
    MatchData* Match() {
        QVArena* arena = Page() ? Page()->GetArena() : nullptr;
        return arena ? arena->GetMatchData() : nullptr;
    }
    int CentredArena() { return Menu()->MainPage->ArenaSelectPanel->CenteredArena(); }

    /// Names the new player and waits for the battle page to stand with its arena focused.
    void EnterMenu() {
        ASSERT_TRUE(game.Until([&] { return game.CanReach("Button"); }, 15)) << "the nickname entry never came in";
        game.Seconds(1.5f);
        game.Tap("Entry/Mask/NicknameInput");
        game.Type("Ronja");
        game.Tap("Button");
        ASSERT_TRUE(game.Until([] { return WSAPI::Instance() && WSAPI::Instance()->LoggedIn; }, 20));
        // The tutorial would script the first match; this player has been through it.
        UserDataManager* store = UserDataManager::Instance();
        for (QVConstants::TutorialType step : QVConstants::ALL_TUTORIALS) store->CompleteTutorial(step);
        // The first day's bonus greets a newcomer once the menu is in; the carousel shows the last arena, locked,
        // until its sweep is done, so the battle button is playable only after that.
        ASSERT_TRUE(game.Until([&] { return game.CanReach("DailyBonusPopup/Close"); }, 20)) << "the menu never opened";
        ASSERT_TRUE(DismissBonus()) << "the battle page never became playable";
        // A newcomer's carousel sweeps down from the last arena before it takes a finger.
        ASSERT_TRUE(game.Until([&] { return Menu()->MainPage->ArenaSelectPanel->IsInteractable(); }, 5));
        game.Seconds(0.3f);
    }

    /// The day's bonus comes up each time the menu opens until it is claimed; the player leaves it for later.
    bool DismissBonus() {
        if (!game.Until([&] { return game.CanReach("DailyBonusPopup/Close"); }, 3)) return false;
        game.Tap("DailyBonusPopup/Close");
        return game.Until([&] { return game.CanReach("BattlePage/BattleActive"); }, 3);
    }

    /// Blocks the ball with a drag across its way whenever it comes down into the player's half.
    void Defend(MatchData& m) {
        QVArena& arena = *Page()->GetArena();
        if (m.Status != GameStatus::inplay || m.P1.Block || m.BallSpeed.y >= 0 || m.BallPosition.y > 900) {
            game.Frames();
            return;
        }
        const float x = m.BallPosition.x, y = std::max(120.0f, m.BallPosition.y - 200);
        game.Ui().DragAt(arena.ServerToScreenPos({x - 130, y - 20}), arena.ServerToScreenPos({x + 130, y + 20}), 3);
    }

    /// Waits out the search and the introduction until the match runs.
    MatchData* MatchStarts() {
        if (!game.Until([&] { return Match() && Match()->Status == GameStatus::inplay; }, 40)) return nullptr;
        return Match();
    }

    void ResultScreenStands(const char* button) {
        ASSERT_TRUE(game.Until([&] { return game.CanReach(std::string("GameEndPopup/") + button); }, 15))
            << "the result screen never offered " << button;
        EXPECT_EQ(game.Ui().ScreenFaults(), std::vector<std::string>{});
    }

    GameHarness game;
};

TEST_F(MatchRoad, FromLaunchThroughTwoMatchesAndBackToTheMenuByTapsAlone) {
    EnterMenu();
    ASSERT_EQ(CentredArena(), 1);

    // A flick shows the next arena, still locked for a newcomer; a flick back returns to the first.
    game.Ui().Drag("BattlePage/ArenaSelectPanel", {-320, 0}, 3);
    game.Seconds(0.8f);
    EXPECT_EQ(CentredArena(), 2);
    EXPECT_TRUE(game.CanReach("BattlePage/BattlePassive"));
    game.Ui().Drag("BattlePage/ArenaSelectPanel", {320, 0}, 3);
    game.Seconds(0.8f);
    EXPECT_EQ(CentredArena(), 1);

    // A search that is cancelled brings the menu back to swiping.
    game.Tap("BattlePage/BattleActive");
    game.Seconds(0.6f);
    ASSERT_TRUE(Menu()->Searching());
    game.Tap("FindMatchPopup/Cancel");
    game.Seconds(1);
    EXPECT_FALSE(Menu()->Searching());
    EXPECT_TRUE(DismissBonus());

    // The first match is played out by drawing bars until the final whistle.
    game.Tap("BattlePage/BattleActive");
    MatchData* first = MatchStarts();
    ASSERT_TRUE(first) << "the first match never started";
    for (int frame = 0; first->Status != GameStatus::ended && frame < 90 * 60; ++frame) Defend(*first);
    ASSERT_EQ(first->Status, GameStatus::ended);

    // Battle again goes straight into a new search and match, which the player gives up from its pause button.
    ResultScreenStands("Battle");
    game.Tap("GameEndPopup/Battle");
    MatchData* second = MatchStarts();
    ASSERT_TRUE(second) << "the rematch never started";
    game.Tap("PauseButton");
    ASSERT_TRUE(game.Until([&] { return game.CanReach("RetreatPopup/Retreat"); }, 3));
    game.Tap("RetreatPopup/Retreat");

    ResultScreenStands("Home");
    game.Tap("GameEndPopup/Home");
    ASSERT_TRUE(DismissBonus());
    // The rewards fly into the header and its counts settle on what the server holds.
    game.Seconds(6);
    const std::string uid = *UserDataManager::Instance()->LoginCredentials()->UId;
    const auto player = game.Server().GetGame().GetPlayer(uid);
    ASSERT_TRUE(player);
    EXPECT_EQ(game.Ui().TextOf("BattlePage/Header/Coin"), QVConstants::FormatGameCurrency(player->coin));
    EXPECT_EQ(game.Ui().TextOf("BattlePage/Header/Gem"), QVConstants::FormatGameCurrency(player->gem));
    EXPECT_EQ(game.Ui().TextOf("BattlePage/Header/Trophy"), std::to_string(player->trophy));
    EXPECT_EQ(game.Ui().ScreenFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qv
