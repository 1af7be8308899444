#pragma once

#include <optional>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "model/FiredAction.h"
#include "model/MatchEnums.h"
#include "model/PlayerData.h"

namespace qv {

class JsonReader;

/// A position update of the two-player channel, also nested in a goal.
class PosData {
public:
    Vec2 BallPos{0, 0};
    Vec2 BallSpeed{0, 0};
    qv::BallStatus BallStatus = qv::BallStatus::ingame;
    float RotationSpeed = 0;
    double DT = 0;
    double PosUpdatedAt = 0;
    std::optional<BlockData> P1B;
    std::optional<BlockData> P2B;
    float P1PowerBarSize = 0;
    float P2PowerBarSize = 0;
    /// Without parameters, in the order sent.
    std::vector<QVFiredAction> FiredActions;

    PosData() = default;
    /// Refuses an event number that names no match event.
    explicit PosData(const JsonReader& json);
    explicit PosData(const Json& json);
};

/// A goal of the two-player channel.
class GoalData {
public:
    /// 1 names the first side; any other number the second.
    BlockTypes PL = BlockTypes::p2;
    int P1S = 0;
    int P2S = 0;
    qv::PosData PosData;

    GoalData() = default;
    /// "pos_d" must be an object.
    explicit GoalData(const Json& json);
};

/// The start of a two-player match.
class StartGameData {
public:
    double PosUpdatedAt = 0;
    double EndsAt = 0;
    Vec2 BallSpeed{0, 0};
    Vec2 BallPos{0, 0};

    StartGameData() = default;
    explicit StartGameData(const Json& json);
};

}  // namespace qv
