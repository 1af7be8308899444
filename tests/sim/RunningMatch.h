#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "frame/QVConstants.h"
#include "sim/MatchHelper.h"
#include "tests/sim/MatchFixture.h"

namespace qv::fixture {

/// A match put in play on a hand-driven clock, with a seeded random source and no opponent.
struct RunningMatch {
    explicit RunningMatch(int arena = 1, GroupParams group = {}, const std::vector<int>& p1Boosters = {},
                          const std::vector<int>& p2Boosters = {})
        : match((Random::Seed(7), MakeMatch(arena, p1Boosters, p2Boosters, 1000, group))) {
        MatchHelper::StartMatch(match, nullptr, Now());
        match.CleanFiredActs();
    }

    double Now() const { return QVConstants::GetEpochTimeMS(); }
    void Advance(double ms) { clock.Advance(std::chrono::duration<double, std::milli>(ms)); }

    /// The ball at `position` moving at `speed`, without spin.
    void Ball(Vec2 position, Vec2 speed) {
        match.BallPosition = position;
        match.BallSpeed = speed;
        match.BallRotationSpeed = 0;
    }

    bool Queued(FiredAction kind) const {
        for (const QVFiredAction& action : match.FiredActions) {
            if (action.Action == kind) return true;
        }
        return false;
    }

    ManualClock clock;
    MatchData match;
};

}  // namespace qv::fixture
