#pragma once

#include <vector>

#include "model/Line.h"
#include "model/MatchEnums.h"

namespace qv {

class JsonReader;

/// An obstacle that slides along x and, on third sub-arenas, turns.
struct StadiumObstacle {
    Vec2 speed{0, 0};
    float rotSpeed = 0;
    /// Degrees, kept in (-360, 360).
    float rotation = 0;
    LineRef line;

    /// Starts toward +x, turning with -`rs`, in the second player's half (start y above `midY`); otherwise toward -x
    /// with +`rs`.
    StadiumObstacle(float s, float rs, LineRef line, float midY);
};

/// The field of one match: size, ball limits, the six walls with the two goal gaps, obstacles and the arena features.
/// `Wall3` and `Wall4` lie on the first player's goal line y = 0 (the gap between `Wall3.end` and `Wall4.start`),
/// `Wall5` and `Wall6` on the second's at y = `Height`.
struct StadiumData {
    float ratio = 1;
    float BallStartSpeed = 400;
    float BallMinSpeed = 600;
    float BallMaxSpeed = 1500;
    float AreaMinSpeed = 100;
    float RotationMax = 720;
    float Width = 884;
    float Height = 1595;
    float BallRadius = 36;
    float GoalWidth = 357;
    float GameTime = 60;
    float ExtraTime = 20;
    float MidlineY = 797.5f;
    Vec2 CannonPos{884, 300};
    Vec2 CannonPos2{0, 1275};
    Vec2 P1AimLocation{0, 0};
    int P1AimDirection = 1;
    Vec2 P2AimLocation{0, 0};
    int P2AimDirection = 1;
    Vec2 IcePos{664, 400};
    Vec2 IcePos2{220, 1175};
    double MonsterSwimsAt = 0;
    qv::MonsterStatus MonsterStatus = qv::MonsterStatus::not_swimming;
    double Lava1ActivatesAt = 0;
    double Lava2ActivatesAt = 0;
    LavaStatus Lava1Status = LavaStatus::deactive;
    LavaStatus Lava2Status = LavaStatus::deactive;
    LineRef Wall1, Wall2, Wall3, Wall4, Wall5, Wall6;
    std::vector<StadiumObstacle> Obstacles;
    float ObstacleSpeed = 0;
    float ObstacleRotSpeed = 0;
    // Carried from the wire; no rule reads them.
    float powerBallExtraSpeed = 1500;
    float AreaMaxSpeed = 3000;
    float RotationMin = 360;

    /// Defaults only, without walls: the unchanged goal width.
    StadiumData() = default;
    /// The "stad" object. Refused (`RecordError`) without its six walls, or with a field or ball size that is not
    /// positive.
    explicit StadiumData(const JsonReader& json);
};

}  // namespace qv
