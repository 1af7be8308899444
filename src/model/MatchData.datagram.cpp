#include "model/MatchData.h"

#include "model/PosData.h"

namespace qv {
namespace {

// A bar present on both sides stays the local one; only a bar that one side lacks is taken or dropped.
void TakeBarWhenOneSideLacksIt(std::optional<BlockData>& local, const std::optional<BlockData>& update) {
    if (local.has_value() != update.has_value()) local = update;
}

}  // namespace

void MatchData::UpdateWithPosData(const PosData& update) {
    BallPosition = update.BallPos;
    BallRotationSpeed = update.RotationSpeed;
    BallSpeed = update.BallSpeed;
    PosUpdatedAt = update.PosUpdatedAt;
    SetBallStatus(update.BallStatus);
    TakeBarWhenOneSideLacksIt(P1.Block, update.P1B);
    TakeBarWhenOneSideLacksIt(P2.Block, update.P2B);
    P1.PowerBarSize = update.P1PowerBarSize;
    P2.PowerBarSize = update.P2PowerBarSize;
    FiredActions = update.FiredActions;
}

void MatchData::UpdateWithGoalData(const GoalData& goal) {
    P1.Score = goal.P1S;
    P2.Score = goal.P2S;
    LastGoal = goal.PL;
    BallPosition = goal.PosData.BallPos;
    BallSpeed = goal.PosData.BallSpeed;
    FiredActions = goal.PosData.FiredActions;
    PosUpdatedAt = goal.PosData.PosUpdatedAt;
}

}  // namespace qv
