#pragma once

#include <string>
#include <string_view>

namespace qv {

class GameController;
class GameHarness;
class MainSceneController;
struct MatchData;

/// Ways through the menu that long-running journeys share.
namespace menuway {

MainSceneController* Menu(GameHarness& game);
/// The match page while a match stands, or null.
GameController* Page(GameHarness& game);
MatchData* Match(GameHarness& game);

/// Names a fresh device's player and waits for the main scene. Unless `newcomer`, the player has been through the
/// tutorial, which would otherwise script the first match.
bool EnterAsPlayer(GameHarness& game, std::string_view nickname, bool newcomer = false);

/// Whether the battle page stands with nothing over it: its battle button, open or locked, takes a finger.
bool OnBattlePage(GameHarness& game);

/// Closes whatever stands over the battle page, as a player would: leaves a match by its pause button, dismisses
/// result screens, greetings and popups by their buttons or the back key, and opens the game again if it was quit.
/// True once the battle page has stood for a second, within `limit` of game time.
bool ReturnToBattlePage(GameHarness& game, float limit);

/// Gives the player boosters for every slot and coins enough for many bets, so that each match from the battle page
/// goes alike: the battle button never turns into an offer of coins, nor asks for boosters. False when the server or
/// the profile never agreed.
bool ReadyForManyMatches(GameHarness& game);

/// One match from the battle button to the result screen's Home, back on a settled battle page, the player drawing
/// bars in the ball's way and taking the rewards of missions done. False, with the reason in `why`, when a step never
/// came.
bool PlayOneMatch(GameHarness& game, std::string& why);

/// The paths of the controls a finger could touch now, one a line, for explaining where a journey got stuck.
std::string OnScreen(GameHarness& game);

/// Whether the header's coins, gems and trophies show what the server holds for the logged-in player; a mismatch
/// is explained in `why`.
bool HeaderShowsServer(GameHarness& game, std::string& why);

}  // namespace menuway
}  // namespace qv
