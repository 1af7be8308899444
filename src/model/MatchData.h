#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "model/FiredAction.h"
#include "model/GroupParams.h"
#include "model/MissionProgress.h"
#include "model/PlayerData.h"
#include "model/QVCollision.h"
#include "model/StadiumData.h"

namespace qv {

class GoalData;
class PosData;

/// The whole state of one match, owned by the device once received and changed in place by the rules every frame.
/// Side 1 (`P1`) is the device's player in a local match. Times are epoch milliseconds of the device clock.
class MatchData {
public:
    bool IsMulti = true;
    std::string Host;
    int Port = 0;
    std::string Id;
    int ArenaId = 1;
    int BaseArenaId = 1;
    int SubArenaId = 1;
    PlayerData P1;
    PlayerData P2;
    StadiumData Stad;
    double CreatedAt = 0;
    double StartedAt = 0;
    double UpdatedAt = 0;
    double PausedAt = 0;
    double EndsAt = 0;
    double KickoffedAt = 0;
    double GoaledAt = 0;
    BlockTypes LastGoal = BlockTypes::none;
    int Result = 0;
    GameStatus Status = GameStatus::not_started;
    qv::BallStatus LastBallStatus = qv::BallStatus::ingame;
    double BallStatusChangedAt = 0;
    qv::BallAreaStatus BallAreaStatus = qv::BallAreaStatus::outside;
    Vec2 BallPosition{0, 0};
    Vec2 BallSpeed{0, 0};
    float BallRotationSpeed = 0;
    double PosUpdatedAt = 0;
    double PowerBallEndsAt = 0;
    bool Reversed = false;
    /// Empty (`CollideAt` -1) before the first collision; see `HasLastCollision`.
    QVCollision LastCollision;
    double LastBallSpeedChangedAt = 0;
    BlockTypes LastBlockCollision = BlockTypes::none;
    std::vector<QVFiredAction> FiredActions;
    NarratorAction NarAction = NarratorAction::none;
    std::vector<ActiveBoosterData> ActiveBoosters;
    bool ExtraTimeUsed = false;
    /// How far this match advanced each kind of mission; filled when it ends, for the post-match report.
    std::vector<MissionProgress> MissionProgresses;
    double LastNarActedAt = 0;
    int BallToPoleCount = 0;
    int SaveOnLineCount = 0;
    bool GoalRainUsed = false;
    bool CanSelfGoal = false;
    double WhatARallyUsedAt = 0;
    qv::GroupParams GroupParams;
    BlockTypes PowerBallType = BlockTypes::none;
    /// The first player has trailed in this match, which makes a comeback possible.
    bool P1HasTrailed = false;
    bool ComebackRemarked = false;

    /// The match record {"h", "p", "m": {...}}. `localPlayerId` tells whether the device's player is side 2; the group
    /// switches are those the store holds. Refused (`RecordError`) with an arena outside 1 to 9, or when a player or
    /// the stadium cannot be read.
    MatchData(const Json& json, std::string_view localPlayerId, const qv::GroupParams& group);
    MatchData(MatchData&&) = default;
    MatchData& operator=(MatchData&&) = default;
    // A copy would share the walls and bars of the original.
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;

    qv::BallStatus BallStatus() const { return ballStatus; }
    /// Stamps `BallStatusChangedAt` with the clock and keeps the old value, also when the value stays.
    void SetBallStatus(qv::BallStatus status);
    bool HasLastCollision() const { return hasLastCollision; }
    void SetLastCollision(const QVCollision& collision);

    /// Queues an event, reusing a spent record.
    void AddNewFiredAction(FiredAction action, std::initializer_list<FiredParam> params = {});
    void RemoveFiredAct(size_t index);
    void CleanFiredActs();
    size_t FiredActionPoolSize() const { return firedActionPool.size(); }

    void CalcRatio(float screenWidth) { screenRatio = screenWidth / Stad.Width; }
    float GetRatio() const { return screenRatio; }
    Vec2 GetGameSize() const { return gameSize; }

    PlayerData& Player(BlockTypes side) { return side == BlockTypes::p2 ? P2 : P1; }
    /// A booster of `type` runs, of `side` or, with `none`, of either side.
    bool IsBoosterActive(BoosterTypes type, BlockTypes side = BlockTypes::none) const;

    /// The two-player channel's position update and goal.
    void UpdateWithPosData(const PosData& update);
    void UpdateWithGoalData(const GoalData& goal);

private:
    qv::BallStatus ballStatus = qv::BallStatus::ingame;
    bool hasLastCollision = false;
    float screenRatio = 1;
    Vec2 gameSize{0, 0};
    std::vector<QVFiredAction> firedActionPool;
};

}  // namespace qv
