#pragma once

#include "sim/QVBotBase.h"

namespace qv {

/// Plays by five tuning values from the difficulty table for its trophy rank, with a fixed lead and aim errors that
/// grow with the ball's speed; it weakens itself by 500 rank points per goal of lead.
class QVBotC : public QVBotBase {
public:
    static constexpr int blockPosPadding = 5;

    QVBotC(MatchData& m, EmoteCallback emoteFunc);

    void Unpause(double timeDiff) override;
    void StartGame(double now) override;
    void Goal(MatchData& m, BlockTypes pt, double now) override;
    MatchData& Update(MatchData& m, double now) override;
    /// Reads the table's row for `extraRank` + the opponent's own rank; nothing in a tutorial match.
    void ConfigureBot(int extraRank);

    float HandPrecision() const { return handPrecision; }
    float MinResponseTime() const { return minResponseTime; }
    float MaxResponseTime() const { return maxResponseTime; }

private:
    Vec2 AimTarget(const MatchData& m);

    PlayerData* me;
    float handPrecision = 0.1f;
    float likeSpeed = 0.1f;
    float minResponseTime = 0.2f;
    float maxResponseTime = 0.8f;
    float canTarget = 0.1f;
    double lastBlockEndsAt = 0;
    float calcRespTime = 0;
};

}  // namespace qv
