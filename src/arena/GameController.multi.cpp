#include "arena/GameController.h"

#include "arena/EmojiBubble.h"
#include "arena/GameBoosterPanel.h"
#include "arena/GameHeader.h"
#include "arena/QVArena.h"
#include "engine/scene/Node.h"
#include "model/PosData.h"

namespace qv {

namespace C = QVConstants;

void GameController::StartGame(const StartGameData& data) {
    if (!arena || !matchData) return;
    if (PauseButton) PauseButton->SetActive(true);
    deltaTime = C::GetEpochTimeMS() - data.PosUpdatedAt - ping;
    MatchData& m = *matchData;
    m.PosUpdatedAt = ServerTSToClient(data.PosUpdatedAt);
    m.EndsAt = ServerTSToClient(data.EndsAt);
    m.BallPosition = data.BallPos;
    m.BallSpeed = data.BallSpeed;
    m.Status = GameStatus::inplay;
    arena->StartMatch(m);
}

void GameController::Kickoff(const StartGameData& data) {
    if (!arena || !matchData) return;
    MatchData& m = *matchData;
    m.PosUpdatedAt = ServerTSToClient(data.PosUpdatedAt);
    m.EndsAt = ServerTSToClient(data.EndsAt);
    m.BallPosition = data.BallPos;
    m.BallSpeed = data.BallSpeed;
    m.Status = GameStatus::inplay;
    arena->KickOff(m);
}

void GameController::UpdatePosData(const PosData& data) {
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
    ping = static_cast<float>(milliseconds) * 0.5f;
    if (Header) Header->UpdatePing(milliseconds);
}

}  // namespace qv
