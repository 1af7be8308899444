#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/MatchData.h"
#include "sim/LineTypeSet.h"

namespace qv {

/// The colliders of the one running match and the ball's motion through a frame. There is one match per process;
/// `Init` replaces everything of the previous one. Main thread only.
class GamePhysics {
public:
    struct Colliders {
        CollidableObject Wall1, Wall2, Wall3, Wall4, Wall5, Wall6;
        CollidableObject Block1, Block2;
        std::optional<CollidableObject> P1Shield, P2Shield;
        std::vector<CollidableObject> Obstacles;
        CollidableObject OppCannon, MyCannon;
        Vec2 ArenaOppSpecialAreaPos{0, 0};
        Vec2 ArenaMySpecialAreaPos{0, 0};
        std::optional<CollidableObject> OppArea, MyArea, P1MudArea, P2MudArea;
        std::vector<CollidableObject> P1MudAreaLimits, P2MudAreaLimits, OppAreaLimits, MyAreaLimits;
        CollidableObject P1Lava, P2Lava;
        Vec2 CannonTargetOffset{40, 0};
        float P1CannonSpeed = 0;
        float P2CannonSpeed = 0;
    };

    static Colliders& State() { return state; }

    /// Builds every collider for a match that starts.
    static void Init(MatchData& match);
    /// Rebuilds the ice sheets after they moved; only on base arena 2.
    static void RecalculateAreaCollidables(MatchData& match);
    static void SetBlock(const BlockData& bar);
    /// Closes that side's goal gap; `ResizeShield` refits a running one, `TimeoutShield` removes it.
    static void SetShield(MatchData& match, BlockTypes side);
    static void ResizeShield(MatchData& match, BlockTypes side);
    static void TimeoutShield(BlockTypes side);
    static void ActivateMud(BlockTypes side);
    static void DeactivateMud(BlockTypes side);
    /// The colliders of one test, in their fixed order. Valid until the next call.
    static std::span<const CollidableObject* const> GetCollidableObjects2(MatchData& match, LineTypeSet excluded,
                                                                          double now);
    static MatchData& UpdateObstacles(MatchData& match, float dt);
    static void UpdateAims(MatchData& match, float dt);

    /// Moves the ball through one frame of `dt` seconds, meeting every collider on its way.
    static MatchData& UpdatePosAndCheckCollisions(MatchData& match, float dt, double now);
    /// Where the ball's last straight move of the last frame began: a goal went in where this move met the line.
    static Vec2 LastMoveStart() { return lastMoveStart; }
    /// The earliest contact of the movement `movement`; of contacts at the same time the first listed.
    static std::optional<QVCollision> GetFirstCollide(MatchData& match, Vec2 movement, LineTypeSet excluded,
                                                      double now);

    /// Speeds up or brakes along the direction of `speed`; limits of 0 are none. Braking beyond a standstill leaves the
    /// direction at `minSpeed`.
    static Vec2 EffectExtraSpeed(Vec2 speed, float acceleration, float dt, float minSpeed, float maxSpeed);
    /// Caps `speed` at `maxSpeed`, adds `extra` along it, and keeps it within the limits.
    static Vec2 EffectExtraSpeed(Vec2 speed, float extra, float minSpeed, float maxSpeed);
    static Vec2 EffectExtraSpeed(Vec2 speed, Vec2 extra, float minSpeed, float maxSpeed);
    /// The movement of a spinning ball over `dt`, along its arc; turns `BallSpeed` to the arc's end.
    static Vec2 EffectRotationSpeed(MatchData& match, float dt);
    static void BallCollidedWall(MatchData& match, const QVCollision& collision);
    /// A curving shot at that side's aim marker.
    static void AimGoal(MatchData& match, BlockTypes side);

    static void BallCollidedBlock(MatchData& match, const QVCollision& collision, double now);
    static void CalculateBallRotationSpeed(MatchData& match, PlayerData& player, const QVCollision& collision,
                                           double now);
    static MatchData& HelpPlayerAfterReflection(MatchData& match);
    static void HelpRotational(MatchData& match);

private:
    struct Frame;

    /// The ball's motion over `dt`, after pulling its speed toward the limits.
    static Vec2 FrameMovement(MatchData& match, float dt);
    static void Step(MatchData& match, float dt, double now, LineTypeSet excluded, Frame& frame);
    static void Collide(MatchData& match, float dt, double now, LineTypeSet excluded, Frame& frame,
                        const QVCollision& c);
    /// Lava, area edges and a power ball burning a bar let the ball on in the same step.
    static bool PassesThrough(MatchData& match, const QVCollision& c, double now, LineTypeSet& excluded);
    static void WallSpin(MatchData& match, const QVCollision& c);
    static void ReactToArea(MatchData& match, const QVCollision& c, float dt);
    static void ReactToSegment(MatchData& match, const QVCollision& c, double now, LineTypeSet& excluded, Frame& frame);
    static void CaptureInCannon(MatchData& match, const QVCollision& c, double now);
    static void KeepInField(MatchData& match, const Frame& frame);

    static Colliders state;
    static Vec2 lastMoveStart;
};

}  // namespace qv
