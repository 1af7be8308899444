/*
 * Plays the menu as a user would, finding controls by node name or path and touching those a
 * finger could reach. A run logs in with EnterAsPlayer, may stock the player through the server,
 * then plays matches that start and end on the battle page. ReturnToBattlePage ties the steps
 * together: it closes whatever lies over that page until the page stays clear. Helpers report
 * failure by returning false, some with a text that says where they stuck.
 */
#include "tests/support/MenuWay.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVConstants.h"
#include "frame/SceneManager.h"
#include "menu/MainSceneController.h"
#include "model/MatchData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "server/Server.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Reachable.h"

namespace qv::menuway {

// Null while no standing scene holds the main menu. The pointer belongs to the scene, so look it
// up again after a scene change or a restart.
MainSceneController* Menu(GameHarness& game) {
    for (Node* scene : game.GetEngine().Scenes())
        if (auto* menu = scene->GetInChildren<MainSceneController>()) return menu;
    return nullptr;
}

GameController* Page(GameHarness& game) {
    MainSceneController* menu = Menu(game);
    return menu ? menu->GamePage() : nullptr;
}

// Null as soon as one link is missing: the menu, its game page, the arena or the match data.
MatchData* Match(GameHarness& game) {
    GameController* page = Page(game);
    QVArena* arena = page ? page->GetArena() : nullptr;
    return arena ? arena->GetMatchData() : nullptr;
}

// Expects the entry screen to come up within 20 seconds of game time. The tap on the nickname
// field gives it the focus that the typed text needs. False comes from the first stage that runs
// out of time.
bool EnterAsPlayer(GameHarness& game, std::string_view nickname, bool newcomer) {
    if (!game.Until([&] { return game.CanReach("Button"); }, 20)) return false;
    game.Seconds(1.5f);
    game.Tap("Entry/Mask/NicknameInput");
    game.Type(nickname);
    game.Tap("Button");
    if (!game.Until([] { return WSAPI::Instance() && WSAPI::Instance()->LoggedIn; }, 20)) return false;
    // Done after the login but before the main scene is awaited; a newcomer keeps the tutorials
    // open.
    if (!newcomer)
        for (QVConstants::TutorialType step : QVConstants::ALL_TUTORIALS)
            UserDataManager::Instance()->CompleteTutorial(step);
    return game.Until([] { return SceneManager::Instance()->CurrentScene == SceneManager::MainScene; }, 30);
}

// Both buttons are tested by touch, so a popup that covers them makes this false even though the
// page stands beneath it.
bool OnBattlePage(GameHarness& game) {
    return !Page(game) && (game.CanReach("BattlePage/BattleActive") || game.CanReach("BattlePage/BattlePassive"));
}

namespace {

// The buttons by which popups, result screens and the tutorial's steps let the player go.
constexpr std::array<std::string_view, 10> Dismissers{"Home",  "Close", "Cancel",  "Claim",   "ClaimBtn",
                                                      "OkBtn", "Back",  "TapArea", "Retreat", "SkipBtn"};

// The touchable node may be a child of the named button, so the parents are searched as well.
// Names must match whole: a node under "Close" counts, one under "CloseFrame" does not.
bool Dismisses(const Node& control) {
    for (const Node* at = &control; at; at = at->Parent())
        for (std::string_view name : Dismissers)
            if (at->Name() == name) return true;
    return false;
}

// An alert's second button, "no" to a question such as whether to leave the game, which the back key leaves open;
// else its only one.
std::optional<Vec2> AlertAnswer(GameHarness& game) {
    std::optional<Vec2> answer;
    for (const ReachableControl& control : ReachableControls(game.GetEngine())) {
        if (control.node->Path().find("AlertPopup/") == std::string::npos) continue;
        // Returning here lets Btn2 win whichever of the two is listed first.
        if (control.node->Name() == "Btn2") return control.point;
        if (control.node->Name() == "Btn1") answer = control.point;
    }
    return answer;
}

}  // namespace

// Each round makes one move and looks again, since closing one popup may uncover another. The time
// spent is an estimate of 0.55 a round, so a limit of 30 ends after at most 55 rounds. A restart
// may happen inside, so pointers to scenes, pages or matches taken before the call must not be
// used after it.
bool ReturnToBattlePage(GameHarness& game, float limit) {
    for (float spent = 0; spent < limit;) {
        // The back key pressed in an earlier round may have asked the game to quit; opening it
        // again gives the search a menu to go on from.
        if (game.GetEngine().QuitRequested()) game.Restart();
        // Greetings come in a moment after the page does, so it must stand for a while.
        if (OnBattlePage(game)) {
            game.Seconds(1);
            spent += 1;
            if (OnBattlePage(game)) return true;
            continue;
        }
        const MatchData* match = Match(game);
        if (match && match->Status == GameStatus::inplay && game.CanReach("PauseButton")) {
            // A running match is paused first; once the button is out of reach, later rounds deal
            // with what is on screen.
            game.Tap("PauseButton");
        } else if (const auto answer = AlertAnswer(game)) {
            // Alerts are answered before the general search, because Btn1 and Btn2 are not among
            // the dismissing names.
            game.Ui().TapAt(*answer);
        } else if (const auto controls = ReachableControls(game.GetEngine()); !controls.empty()) {
            const ReachableControl* pick = nullptr;
            // No break: when several controls would dismiss something, the last one listed is
            // tapped.
            for (const ReachableControl& control : controls)
                if (Dismisses(*control.node)) pick = &control;
            if (pick) {
                game.Ui().TapAt(pick->point);
            } else {
                game.Ui().Back();
            }
        } else {
            game.Ui().Back();
        }
        game.Seconds(0.5f);
        spent += 0.55f;
    }
    return OnBattlePage(game);
}

// Needs a logged-in player and a running server. It stocks the player on the server directly, then
// has the game fetch the profile, so that both sides agree before matches begin.
bool ReadyForManyMatches(GameHarness& game) {
    const auto credentials = UserDataManager::Instance()->LoginCredentials();
    auto player = credentials && credentials->UId ? game.Server().GetGame().GetPlayer(*credentials->UId) : std::nullopt;
    if (!player) return false;
    const std::vector<int> boosters{3, 13, 17, 8};
    for (int id : boosters) player->AddItem(id, 500);
    player->selectedBoosters = boosters;
    player->coin = 100000;
    // The player in hand is a copy, so the changes count only once it is put back.
    game.Server().GetGame().PutPlayer(*player);
    WSAPI::Instance()->GetMyProfile();
    // The first selected booster, 3, is the sign that the game has taken in the new profile.
    const bool chosen = game.Until([] {
        const QVProfile* profile = UserDataManager::Instance()->Profile();
        return profile && !profile->SelectedBoosters.empty() && profile->SelectedBoosters.front() == 3;
    });
    return chosen && ReturnToBattlePage(game, 30);
}

std::string OnScreen(GameHarness& game) {
    std::string text;
    for (const ReachableControl& control : ReachableControls(game.GetEngine())) text += "\n  " + control.node->Path();
    return text;
}

namespace {

/// Draws a bar across the ball's way whenever it comes down into the player's half.
void Defend(GameHarness& game, MatchData& m) {
    // The page and its arena must stand, as neither is checked for null here.
    QVArena& arena = *Page(game)->GetArena();
    // One frame passes without a drag when the match is not in play, a bar of the player's already
    // stands, the ball is not coming down or it is still above 900.
    if (m.Status != GameStatus::inplay || m.P1.Block || m.BallSpeed.y >= 0 || m.BallPosition.y > 900) {
        game.Frames();
        return;
    }
    // The bar goes 200 below the ball but never under 120: a ball at height 700 gets it at 500,
    // one at 250 gets it at 120. It is 260 wide and slants by 40, so for a ball at (500, 700) the
    // drag runs from (370, 480) to (630, 520).
    const float x = m.BallPosition.x, y = std::max(120.0f, m.BallPosition.y - 200);
    game.Ui().DragAt(arena.ServerToScreenPos({x - 130, y - 20}), arena.ServerToScreenPos({x + 130, y + 20}), 3);
}

/// Takes every reward that the open missions list offers.
void ClaimMissions(GameHarness& game) {
    game.Seconds(1.5f);
    // The button is looked up afresh each round, since a claim can change the list; the cap of
    // eight ends the loop should a button never go away.
    for (int claims = 0; claims < 8; ++claims) {
        const Node* claim = nullptr;
        for (const ReachableControl& control : ReachableControls(game.GetEngine()))
            if (control.node->Name() == "ClaimBtn" &&
                control.node->Path().find("DailyMissionsPopup") != std::string::npos)
                claim = control.node;
        if (!claim) return;
        game.Ui().TapAt(claim->ScreenRect().Center());
        game.Seconds(2);
        for (const char* reward : {"RewardsPopup/TapArea", "RewardsPopup/Claim"})
            if (game.CanReach(reward)) game.Tap(reward);
        game.Seconds(1);
    }
}

}  // namespace

// Starts from the battle page and, on success, leaves the game there again. On failure the text
// names the stage and lists the controls within reach.
bool PlayOneMatch(GameHarness& game, std::string& why) {
    const auto stuck = [&](std::string_view what) {
        why = fmt::format("{}; on screen:{}", what, OnScreen(game));
        return false;
    };
    if (!game.Until([&] { return game.CanReach("BattlePage/BattleActive"); }, 5)) return stuck("no battle button");
    // Either the game page or the booster picker may follow the tap. If neither shows within 3
    // seconds, the longer wait for the match below decides.
    game.Tap("BattlePage/BattleActive");
    // Boosters won on the way bring up the picker for empty slots once; the player fills them and battles on.
    if (game.Until([&] { return Page(game) || game.CanReach("PreMatchBoosterPopup/AutoFill"); }, 3) && !Page(game)) {
        game.Seconds(0.5f);
        game.Tap("PreMatchBoosterPopup/AutoFill");
        game.Seconds(1);
        game.Tap("BattlePage/BattleActive");
    }
    if (!game.Until([&] { return Match(game) && Match(game)->Status == GameStatus::inplay; }, 40))
        return stuck("the match never started");
    // The reference is held for the whole match and last read before Home is tapped.
    MatchData& m = *Match(game);
    // A match lasts minutes at most, however slow the frames.
    const auto began = game.GetEngine().Time();
    while (m.Status != GameStatus::ended && game.GetEngine().Time() - began < 300) Defend(game, m);
    if (m.Status != GameStatus::ended)
        return stuck(fmt::format("the match did not end, at {}:{}", m.P1.Score, m.P2.Score));
    if (!game.Until([&] { return game.CanReach("GameEndPopup/Home"); }, 15))
        return stuck("the result screen never offered Home");
    game.Tap("GameEndPopup/Home");
    if (!ReturnToBattlePage(game, 30)) return stuck("the battle page never came back");
    // The rewards fly into the header and the carousel settles; a level or league reached greets late.
    game.Seconds(3);
    if (!ReturnToBattlePage(game, 30)) return stuck("a late popup would not go");
    // A mission done waits with a pulsing button; the player takes its reward, so each match ends alike.
    if (game.Until([&] { return game.CanReach("BattlePage/Missions/ClaimBtn"); }, 1)) {
        game.Tap("BattlePage/Missions/ClaimBtn");
        ClaimMissions(game);
        if (!ReturnToBattlePage(game, 30)) return stuck("the missions would not close");
    }
    return true;
}

// The header must be on screen and the game must already have the latest profile, since nothing is
// awaited here. Once the player is found, the text is filled in even on success and shows both
// sides.
bool HeaderShowsServer(GameHarness& game, std::string& why) {
    const auto credentials = UserDataManager::Instance()->LoginCredentials();
    if (!credentials || !credentials->UId) {
        why = "nobody is logged in";
        return false;
    }
    const auto player = game.Server().GetGame().GetPlayer(*credentials->UId);
    if (!player) {
        why = "the server has no such player";
        return false;
    }
    const std::string coin = game.Ui().TextOf("BattlePage/Header/Coin"),
                      gem = game.Ui().TextOf("BattlePage/Header/Gem"),
                      trophy = game.Ui().TextOf("BattlePage/Header/Trophy");
    why = fmt::format("header coin {} gem {} trophy {}; server coin {} gem {} trophy {}", coin, gem, trophy,
                      player->coin, player->gem, player->trophy);
    // Coins and gems are compared as the formatted text the header shows, so amounts that format
    // alike count as equal; trophies are compared as plain digits.
    return coin == QVConstants::FormatGameCurrency(player->coin) &&
           gem == QVConstants::FormatGameCurrency(player->gem) && trophy == std::to_string(player->trophy);
}

}  // namespace qv::menuway
