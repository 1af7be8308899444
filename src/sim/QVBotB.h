#pragma once

#include "sim/QVBotBase.h"

namespace qv {

/// Reacts at once after a bounce, holds back for fast balls, misses less and less often after a run of misses, and
/// draws straight bars more slowly.
class QVBotB : public QVBotBase {
public:
    using QVBotBase::QVBotBase;

    void Goal(MatchData& m, BlockTypes pt, double now) override;

protected:
    double TimeSinceSpeedChange(const MatchData& m, double now) const override;
    float ResponseJitter() const override;
    bool ShouldDraw(MatchData& m, const Turn& turn, double now) override;
    bool ShouldHit(const MatchData& m, const Turn& turn) override;
    bool ShouldTarget(float ratio) override;
    bool ShouldCurve(float ratio) override;
    Placement Place(bool hit, float length) override;

private:
    float shouldntHitStreak = 0;
};

}  // namespace qv
