#include "tests/support/MenuWay.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <array>
#include <optional>
#include <string>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVConstants.h"
#include "frame/SceneManager.h"
#include "menu/MainSceneController.h"
#include "model/MatchData.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "server/Server.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Reachable.h"

namespace qv::menuway {

MainSceneController* Menu(GameHarness& game) {
    for (Node* scene : game.GetEngine().Scenes())
        if (auto* menu = scene->GetInChildren<MainSceneController>()) return menu;
    return nullptr;
}

GameController* Page(GameHarness& game) {
    MainSceneController* menu = Menu(game);
    return menu ? menu->GamePage() : nullptr;
}

MatchData* Match(GameHarness& game) {
    GameController* page = Page(game);
    QVArena* arena = page ? page->GetArena() : nullptr;
    return arena ? arena->GetMatchData() : nullptr;
}

bool EnterAsPlayer(GameHarness& game, std::string_view nickname, bool newcomer) {
    if (!game.Until([&] { return game.CanReach("Button"); }, 20)) return false;
    game.Seconds(1.5f);
    game.Tap("Entry/Mask/NicknameInput");
    game.Type(nickname);
    game.Tap("Button");
    if (!game.Until([] { return WSAPI::Instance() && WSAPI::Instance()->LoggedIn; }, 20)) return false;
    if (!newcomer)
        for (QVConstants::TutorialType step : QVConstants::ALL_TUTORIALS)
            UserDataManager::Instance()->CompleteTutorial(step);
    return game.Until([] { return SceneManager::Instance()->CurrentScene == SceneManager::MainScene; }, 30);
}

bool OnBattlePage(GameHarness& game) {
    return !Page(game) && (game.CanReach("BattlePage/BattleActive") || game.CanReach("BattlePage/BattlePassive"));
}

namespace {

// The buttons by which popups, result screens and the tutorial's steps let the player go.
constexpr std::array<std::string_view, 10> Dismissers{"Home",  "Close", "Cancel",  "Claim",   "ClaimBtn",
                                                      "OkBtn", "Back",  "TapArea", "Retreat", "SkipBtn"};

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
        if (control.node->Name() == "Btn2") return control.point;
        if (control.node->Name() == "Btn1") answer = control.point;
    }
    return answer;
}

}  // namespace

bool ReturnToBattlePage(GameHarness& game, float limit) {
    for (float spent = 0; spent < limit;) {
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
            game.Tap("PauseButton");
        } else if (const auto answer = AlertAnswer(game)) {
            game.Ui().TapAt(*answer);
        } else if (const auto controls = ReachableControls(game.GetEngine()); !controls.empty()) {
            const ReachableControl* pick = nullptr;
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
    return coin == QVConstants::FormatGameCurrency(player->coin) &&
           gem == QVConstants::FormatGameCurrency(player->gem) && trophy == std::to_string(player->trophy);
}

}  // namespace qv::menuway
