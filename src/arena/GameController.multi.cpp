/*
 * Takes the match server's events for GameController and turns them into changes of matchData,
 * which the arena and the header then show. StartGame works out the offset between the server's
 * clock and the device's, and later kick-offs and position updates are converted with that same
 * offset. Start, kick-off, position and goal events are dropped while the arena or the match data
 * is absent.
 */
#include "arena/GameController.h"

#include "arena/EmojiBubble.h"
#include "arena/GameBoosterPanel.h"
#include "arena/GameHeader.h"
#include "arena/QVArena.h"
#include "engine/scene/Node.h"
#include "model/PosData.h"

namespace qv {

namespace C = QVConstants;

namespace {

/// The match in play as the server starts it, its times on the device's clock.
MatchData& TakeStart(MatchData& m, const StartGameData& data, const GameController& clock) {
    m.PosUpdatedAt = clock.ServerTSToClient(data.PosUpdatedAt);
    m.EndsAt = clock.ServerTSToClient(data.EndsAt);
    m.BallPosition = data.BallPos;
    m.BallSpeed = data.BallSpeed;
    m.Status = GameStatus::inplay;
    return m;
}

}  // namespace

void GameController::StartGame(const StartGameData& data) {
    if (!arena || !matchData) return;
    if (PauseButton) PauseButton->SetActive(true);
    // Set before TakeStart, which converts through it. With a server stamp of 1000, a device clock
    // of 5040 and a ping of 40, the offset is 4000, so stamp 1000 becomes 5000, the moment of
    // sending.
    deltaTime = C::GetEpochTimeMS() - data.PosUpdatedAt - ping;
    arena->StartMatch(TakeStart(*matchData, data, *this));
}

void GameController::Kickoff(const StartGameData& data) {
    if (!arena || !matchData) return;
    arena->KickOff(TakeStart(*matchData, data, *this));
}

void GameController::UpdatePosData(const PosData& data) {
    // Compared in server time, before the shift; an update with an equal stamp still passes.
    if (!arena || !matchData || data.PosUpdatedAt < lastPosUpdatedAt) return;
    lastPosUpdatedAt = data.PosUpdatedAt;
    PosData shifted = data;
    shifted.PosUpdatedAt = ServerTSToClient(data.PosUpdatedAt);
    for (auto* bar : {&shifted.P1B, &shifted.P2B})
        if (*bar) (*bar)->TimeoutAt = ServerTSToClient((*bar)->TimeoutAt);
    matchData->UpdateWithPosData(shifted);
    arena->UpdateMatchData(*matchData);
}

void GameController::Goal(const GoalData& data) {
    if (!arena || !matchData) return;
    matchData->Status = GameStatus::kickoff;
    matchData->UpdateWithGoalData(data);
    if (Header) Header->UpdateMatch(*matchData);
    arena->PlayGoal(*matchData);
}

void GameController::BoosterUsed(const std::vector<int>& boosters) {
    if (!matchData) return;
    matchData->P1.SelectedBoosters = boosters;
    if (BoosterPanel) BoosterPanel->UpdateUI(matchData->P1);
}

void GameController::EmoteReceieved(int emote) {
    if (Header && Header->P2Bubble) Header->P2Bubble->Show(static_cast<C::EmojiType>(emote), true);
}

void GameController::UpdatePing(int milliseconds) {
    // Half the reported figure, taken as the one-way delay that StartGame subtracts.
    ping = static_cast<float>(milliseconds) * 0.5f;
    if (Header) Header->UpdatePing(milliseconds);
}

}  // namespace qv
