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
    struct Ball {
        Vec2 position, speed;
    };

    /// Holds back after a cannon, a teleport, the player's invisibility, a kick-off and its own last bar.
    bool Waits(MatchData& m, double now);
    bool Approaches(const MatchData& m, const Ball& ball, float ratio);
    /// Where the ball will be after the shortest response time, with an aim error that grows with its speed.
    Vec2 LeadPoint(const MatchData& m, const Ball& ball, float speed) const;
    Vec2 AimTarget(const MatchData& m);
    void PlaceBar(MatchData& m, const Ball& ball, Vec2 p, double now);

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
