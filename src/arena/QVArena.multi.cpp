#include "arena/QVArena.h"

#include "engine/scene/Node.h"

namespace qv {

namespace {

// The client record follows the received one; in a local match they are one record and nothing is copied.
void TakeBall(MatchData& client, const MatchData& m) {
    if (&client == &m) return;
    client.Status = m.Status;
    client.PosUpdatedAt = m.PosUpdatedAt;
    client.BallSpeed = m.BallSpeed;
    client.BallPosition = m.BallPosition;
}

}  // namespace

void QVArena::UpdateMatchData(MatchData& m) {
    matchData = &m;
    if (!clientMatchData || clientMatchData == &m) return;
    MatchData& client = *clientMatchData;
    client.P1.Block = m.P1.Block;
    client.P2.Block = m.P2.Block;
    client.SetBallStatus(m.BallStatus());
    for (const QVFiredAction& action : m.FiredActions) client.FiredActions.push_back(action);
}

void QVArena::StartMatch(MatchData& m) {
    RestartTrail();
    matchData = &m;
    if (clientMatchData) TakeBall(*clientMatchData, m);
}

void QVArena::KickOff(MatchData& m) {
    matchData = &m;
    if (clientMatchData) TakeBall(*clientMatchData, m);
    ballVelocity = {0, 0};
    if (Ball) Ball->SetWorldPosition(ServerToWorld(m.BallPosition));
    RestartTrail();
}

}  // namespace qv
