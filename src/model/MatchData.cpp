/*
 * Builds a match from the server's record and then keeps its ball status, last collision and event
 * queue during play. Events move between two lists: `AddNewFiredAction` takes a spent record from
 * the pool when there is one, and `RemoveFiredAct` and `CleanFiredActs` put records back there.
 */
#include "model/MatchData.h"

#include <nlohmann/json.hpp>

#include "frame/QVConstants.h"
#include "model/JsonRead.h"
#include "model/Models.h"

namespace qv {
namespace {

Vec2 ReadPoint(const JsonReader& json, std::string_view key) {
    const std::optional<JsonReader> point = json.OptionalObject(key);
    return point ? Vec2{point->Float("x"), point->Float("y")} : Vec2{0, 0};
}

}  // namespace

MatchData::MatchData(const Json& json, std::string_view localPlayerId, const qv::GroupParams& group) {
    const JsonReader outer(json);
    Host = outer.String("h");
    Port = outer.Int("p");
    const JsonReader m = outer.Object("m");
    Id = m.String("id");
    ArenaId = m.Int("arena");
    if (ArenaId < 1 || ArenaId > 9) m.Fail("arena", "must lie from 1 to 9");
    // Arenas are grouped in threes: arena 5 gives base (5 - 1) / 3 + 1 = 2 and sub-arena (5 - 1) %
    // 3 + 1 = 2. The range check above keeps both results within 1 to 3.
    BaseArenaId = (ArenaId - 1) / 3 + 1;
    SubArenaId = (ArenaId - 1) % 3 + 1;
    P1 = PlayerData(m.Object("p1"), LineType::p1block);
    P2 = PlayerData(m.Object("p2"), LineType::p2block);
    Stad = StadiumData(m.Object("stad"));
    // Only arenas 3, 6 and 9 keep the obstacle rotation speeds that were read; the others have
    // them set to 0.
    if (SubArenaId != 3) {
        for (StadiumObstacle& obstacle : Stad.Obstacles) obstacle.rotSpeed = 0;
    }
    CreatedAt = m.Double("created_at");
    UpdatedAt = m.Double("updated_at");
    PausedAt = m.Double("paused_at");
    EndsAt = m.Double("ends_at");
    LastGoal = BlockTypes::none;
    Result = m.Int("result");
    Status = Models::ParseGameStatus(m.String("game_status"));
    BallPosition = ReadPoint(m, "ball_position");
    BallSpeed = ReadPoint(m, "ball_speed");
    PosUpdatedAt = m.Double("pos_updated_at");
    // The empty test keeps an unknown local player from matching a side 2 whose id is empty too.
    Reversed = !localPlayerId.empty() && P2.Id == localPlayerId;
    gameSize = {Stad.Width, Stad.Height};
    GroupParams = group;
}

void MatchData::SetBallStatus(qv::BallStatus status) {
    BallStatusChangedAt = QVConstants::GetEpochTimeMS();
    // Must come before the assignment below, or the previous status would be lost.
    LastBallStatus = ballStatus;
    ballStatus = status;
}

void MatchData::SetLastCollision(const QVCollision& collision) {
    LastCollision = collision;
    hasLastCollision = true;
}

void MatchData::AddNewFiredAction(FiredAction action, std::initializer_list<FiredParam> params) {
    if (firedActionPool.empty()) {
        FiredActions.emplace_back(action, params);
        return;
    }
    FiredActions.push_back(firedActionPool.back());
    firedActionPool.pop_back();
    // The pooled record still carries its former event, so the action and the parameters are both
    // replaced.
    FiredActions.back().Action = action;
    FiredActions.back().SetParams(params);
}

void MatchData::RemoveFiredAct(size_t index) {
    // `at` throws on an index out of range before either list has changed. The erase below shifts
    // later events down by one, which matters to a caller that removes while iterating by index.
    firedActionPool.push_back(FiredActions.at(index));
    FiredActions.erase(FiredActions.begin() + static_cast<std::ptrdiff_t>(index));
}

void MatchData::CleanFiredActs() {
    firedActionPool.insert(firedActionPool.end(), FiredActions.begin(), FiredActions.end());
    FiredActions.clear();
}

bool MatchData::IsBoosterActive(BoosterTypes type, BlockTypes side) const {
    return std::any_of(ActiveBoosters.begin(), ActiveBoosters.end(), [&](const ActiveBoosterData& booster) {
        return booster.BT == type && (side == BlockTypes::none || booster.PT == side);
    });
}

}  // namespace qv
