#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "frame/QVConstants.h"
#include "tests/support/GameHarness.h"

namespace qv {

class GameController;
class MainSceneController;
class QVArena;
class TutorialPopup;

namespace testing {

/// A player who has never played and reads nothing but the tutorial's overlay: they drag along the hand's track, tap
/// the highlight, or tap the message; only when no overlay asks for anything do they play on their own, go home from
/// the end of a match and start the next.
class Newcomer {
public:
    explicit Newcomer(GameHarness& game) : game(game) {}

    /// Types a nickname into the entry and waits for the menu; false when the menu never came.
    bool NameItself(const char* nickname);
    /// Plays on for `limit` seconds of game time or until the tutorial is over, whichever comes first.
    void PlayOn(float limit);
    /// Plays on until `step` is the one the overlay shows; false when it never came within `limit` seconds.
    bool PlayUntil(QVConstants::TutorialType step, float limit);
    /// Plays on until an overlay shows that `shows` accepts; false when none did within `limit` seconds.
    bool PlayUntil(const std::function<bool(const TutorialPopup&)>& shows, float limit);

    /// Whether every step of the tutorial is done.
    bool TutorialOver() const;
    /// The match that free play, with no tutorial left to draw for the player, began in; 0 while not yet.
    int FreePlayMatch() const { return freePlayMatch; }
    int Matches() const { return matches; }
    /// How often the player gave up on a finished match that would not let them go, and started the game again.
    int Restarts() const { return restarts; }
    /// The steps in the order their overlays asked for something.
    const std::vector<int>& Seen() const { return seen; }

    MainSceneController* Menu() const;
    GameController* Page() const;
    TutorialPopup* Overlay() const;

private:
    /// One frame of looking and, when something is asked, doing it.
    void Step();
    /// Starts the game again when a finished match has held the screen too long.
    bool GiveUpOnEndedMatch(bool ended);
    bool Follow(TutorialPopup& overlay);
    void Defend(QVArena& arena);
    void NoteMatch();

    GameHarness& game;
    GameController* lastPage = nullptr;
    int matches = 0;
    int freePlayMatch = 0;
    int restarts = 0;
    /// When the match on screen was seen over, in epoch ms; 0 while none is.
    double endedAt = 0;
    std::vector<int> seen;
};

}  // namespace testing
}  // namespace qv
