/*
 * Carries the ball through a frame as a chain of short moves. Step works out the movement that the
 * remaining time allows and asks GetFirstCollide for the earliest contact; Collide reacts to it
 * and calls Step again, so the two recurse until the way is free, the time is used up or the ball
 * sits in a cannon. A set of excluded line types travels down this chain and keeps a contact just
 * handled from being found again. KeepInField then corrects a ball that still ended outside. The
 * colliders and the start of the last move are static, shared by the whole process.
 */
#include "sim/GamePhysics.h"

#include <glm/common.hpp>

#include <cmath>

#include "engine/core/Random.h"
#include "frame/QVConstants.h"
#include "sim/CollisionMath.h"

namespace qv {

namespace C = QVConstants;

namespace {

constexpr float DegToRad = 0.017453292f;
constexpr float PiF = 3.1415927f;
// Two bars on the ball free each other in turn; this many bar hits in one frame end that.
constexpr int MaxBarHitsPerFrame = 8;

Vec2 Along(float angleRadians, float length) {
    return Vec2{std::cos(angleRadians), std::sin(angleRadians)} * length;
}

// atan2 also yields an angle for a zero vector, so a resting ball gets a usable direction where
// dividing by its length would give NaN.
float RadiansOf(Vec2 v) {
    return std::atan2(v.y, v.x);
}

// A negative dot product counts as leaving, so the normal is expected to point from the ball
// toward the line. CollideAt of 0 means that the two overlap before the ball has moved.
bool IsOverlapLeaving(const MatchData& match, const QVCollision& c) {
    return c.CollideAt == 0 && glm::dot(match.BallSpeed, c.CollisionNormal) < 0;
}

}  // namespace

GamePhysics::Colliders GamePhysics::state;
Vec2 GamePhysics::lastMoveStart{0, 0};

// Passed by reference through the whole recursion of one frame, so the count of bar hits survives
// from step to step, while the excluded set is handed on by value.
struct GamePhysics::Frame {
    int barHits = 0;
    Vec2 lastMoveFrom{0, 0};
};

Vec2 GamePhysics::EffectExtraSpeed(Vec2 speed, float acceleration, float dt, float minSpeed, float maxSpeed) {
    const float theta = RadiansOf(speed);
    const Vec2 direction{std::cos(theta), std::sin(theta)};
    const float change = acceleration * dt;
    // Braking by more than the present speed would turn the ball round: speed 3 with a change of
    // -5 would give 2 backwards. The original direction is kept at minSpeed instead, which is a
    // standstill when that is 0.
    if (change < 0 && -change > CollisionMath::GetMagnitude(speed)) return direction * minSpeed;
    Vec2 v = speed + direction * change;
    const float m = CollisionMath::GetMagnitude(v);
    if (maxSpeed > 0 && m > maxSpeed) v = direction * maxSpeed;
    if (minSpeed > 0 && m < minSpeed) v = direction * minSpeed;
    return v;
}

Vec2 GamePhysics::EffectExtraSpeed(Vec2 speed, float extra, float minSpeed, float maxSpeed) {
    const float theta = RadiansOf(speed);
    const Vec2 direction{std::cos(theta), std::sin(theta)};
    // The cap comes before the addition, so a braking extra works from the limit: speed 12,
    // maxSpeed 10 and extra -3 give 7, not 9. Unlike in the overload with dt, a maxSpeed of 0 is a
    // real limit here and stops the ball.
    if (CollisionMath::GetMagnitude(speed) > maxSpeed) speed = direction * maxSpeed;
    Vec2 v = speed + direction * extra;
    const float m = CollisionMath::GetMagnitude(v);
    if (m < minSpeed) {
        v = direction * minSpeed;
    } else if (m > maxSpeed) {
        v = direction * maxSpeed;
    }
    return v;
}

Vec2 GamePhysics::EffectExtraSpeed(Vec2 speed, Vec2 extra, float minSpeed, float maxSpeed) {
    Vec2 v = speed + extra;
    // The direction is taken from the sum, so extra can turn the ball as well as change its pace;
    // the limits then alter the length alone.
    const float theta = RadiansOf(v);
    const float m = CollisionMath::GetMagnitude(v);
    if (m > maxSpeed) {
        v = Along(theta, maxSpeed);
    } else if (m < minSpeed) {
        v = Along(theta, minSpeed);
    }
    return v;
}

// Spin is in degrees per second and must not be 0, because the radius is speed divided by spin.
// With speed (100, 0), spin 90 and dt 1, the radius is 63.7, the movement is (63.7, 63.7) and the
// speed becomes (0, 100). The position is left to the caller, but BallSpeed has already turned
// when contacts are looked for.
Vec2 GamePhysics::EffectRotationSpeed(MatchData& match, float dt) {
    const Vec2 v = match.BallSpeed;
    const float s = CollisionMath::GetMagnitude(v);
    const float omega = match.BallRotationSpeed;
    // The angle of (-v.y, v.x), which is the speed turned by +90 degrees. A negative spin makes r
    // negative and so puts the centre on the other side without a separate case.
    const float thetaN = std::atan2(v.x, -v.y);
    const float r = s / (omega * DegToRad);
    const Vec2 center = match.BallPosition + Vec2{std::cos(thetaN), std::sin(thetaN)} * r;
    const float phi = omega * dt * DegToRad;
    // Subtracting pi points from the centre back to the ball; adding phi moves that point along
    // the arc.
    const Vec2 next = center + Vec2{std::cos(phi + thetaN - PiF), std::sin(phi + thetaN - PiF)} * r;
    const float thetaV = std::atan2(v.y, v.x);
    match.BallSpeed = Vec2{std::cos(phi + thetaV), std::sin(phi + thetaV)} * s;
    return next - match.BallPosition;
}

void GamePhysics::BallCollidedWall(MatchData& match, const QVCollision& c) {
    if (match.P1.Block) match.P1.Block->InContact = false;
    if (match.P2.Block) match.P2.Block->InContact = false;
    // With wall curve enabled the spin has to stay, since Collide has just had WallSpin set it for
    // this hit.
    if (!match.GroupParams.WallCurveEnabled) match.BallRotationSpeed = 0;
    const Vec2 contact = c.Line.start + (c.Line.end - c.Line.start) * c.PosOnLine;
    // Strictly between the ends. A hit at exactly 0 or 1 counts as an end, which gives the pole
    // event on a wall and a push on an obstacle.
    const bool face = c.PosOnLine > 0 && c.PosOnLine < 1;
    if (face && (c.LineType == LineType::wall || c.LineType == LineType::obstacle)) {
        match.AddNewFiredAction(FiredAction::ball_hit_wall, {contact, c.Line});
    } else if (c.LineType == LineType::obstacle) {
        // This may leave the ball at up to 1.5 times the stadium maximum; FrameMovement brings it
        // down again by steps.
        match.BallSpeed = EffectExtraSpeed(match.BallSpeed, C::OBSTACLE_SPEED_EFFECT, match.Stad.BallMinSpeed,
                                           1.5f * match.Stad.BallMaxSpeed);
    } else if (c.LineType == LineType::wall) {
        match.AddNewFiredAction(FiredAction::ball_hit_pole);
    }
}

// Builds a circular arc whose chord runs from the ball to the target. For a chord of 100 at 45
// degrees and an arc of 60, the launch is at 15 degrees, the radius is 50 / sin(30) = 100, and the
// ball turns by +60 degrees on its way, arriving at the target.
void GamePhysics::AimGoal(MatchData& match, BlockTypes side) {
    const Vec2 target = side == BlockTypes::p1 ? match.Stad.P1AimLocation : match.Stad.P2AimLocation;
    const float cap = match.Player(side).BallMaxSpeed;
    const Vec2 d = target - match.BallPosition;
    const float alpha = std::atan2(d.y, d.x) * 57.29578f;
    // Picks the side to which the arc bulges by the quadrant of the target. The launch angle and
    // the spin must take opposite signs of it, or the ball would curve away from the target.
    const float a = (alpha >= 0 && alpha <= 90) || (alpha >= -180 && alpha <= -90) ? -1.0f : 1.0f;
    const float arc = Random::Range(50.0f, 100.0f);
    const float k = Random::Range(0.7f, 1.0f);
    // The bracket reduces to arc / 2, the angle between a chord and the tangent at its end.
    const float launch = alpha + (90 + (180 - arc) * -0.5f) * a;
    match.BallSpeed = Along(launch * DegToRad, cap * k);
    // From chord = 2 * radius * sin(arc / 2). The next line divides the speed by this radius to
    // get the spin in degrees per second.
    const float radius = CollisionMath::GetMagnitude(d) * 0.5f / std::sin(arc / 2 * DegToRad);
    match.BallRotationSpeed = cap * k / (radius * DegToRad) * -a;
}

// Places the ball in the cannon and prepares the shot at once. The speed and spin set here stay
// unused until Step sees that the animation time has passed and puts the ball back in play.
void GamePhysics::CaptureInCannon(MatchData& match, const QVCollision& c, double now) {
    const bool mine = c.LineType == LineType::p1cannon;
    const BlockTypes side = mine ? BlockTypes::p1 : BlockTypes::p2;
    const StadiumData& stad = match.Stad;
    match.BallPosition = mine ? C::P1_CANNON_POS : C::P2_CANNON_POS;
    if (match.IsBoosterActive(BoosterTypes::aim, side)) {
        AimGoal(match, side);
    } else {
        const bool left = Random::Value() > 0.5f;
        Vec2 target;
        if (mine) {
            // The offset moves the target from the end of the wall into the goal gap, to the right
            // of the left wall or to the left of the right one, so the shot doesn't aim at the
            // post itself.
            target = left ? stad.Wall5->end + state.CannonTargetOffset : stad.Wall6->start - state.CannonTargetOffset;
        } else {
            target = left ? stad.Wall3->end + state.CannonTargetOffset : stad.Wall4->start - state.CannonTargetOffset;
        }
        match.BallSpeed =
            Along(RadiansOf(target - match.BallPosition), mine ? state.P1CannonSpeed : state.P2CannonSpeed);
        match.BallRotationSpeed = 0;
    }
    bool lastShot = false;
    auto& boosters = match.ActiveBoosters;
    for (auto booster = boosters.begin(); booster != boosters.end(); ++booster) {
        if (booster->BT != BoosterTypes::cannon || booster->PT != side) continue;
        // One capture uses up one shot of the first cannon booster of this side. With Count 2 it
        // drops to 1 and lastShot stays false; with Count 1 the entry is removed and the event
        // reports the last shot.
        lastShot = booster->Count == 1;
        if (lastShot) {
            boosters.erase(booster);
        } else {
            --booster->Count;
        }
        // Erasing invalidates the iterator, so the loop has to end here.
        break;
    }
    match.BallStatusChangedAt = now;
    match.SetBallStatus(BallStatus::incannon);
    match.AddNewFiredAction(FiredAction::cannon_collided, {side, lastShot});
}

std::optional<QVCollision> GamePhysics::GetFirstCollide(MatchData& match, Vec2 movement, LineTypeSet excluded,
                                                        double now) {
    // In a multi match nothing stops the ball: FrameMovement gives it a straight path and
    // KeepInField is skipped as well.
    if (match.IsMulti) return std::nullopt;
    const Vec2 position = match.BallPosition;
    const float radius = match.Stad.BallRadius;
    // What the ball can touch in this motion lies in this box; a unit of slack covers rounding.
    const Vec2 reach{radius + 1, radius + 1};
    const Vec2 low = glm::min(position, position + movement) - reach;
    const Vec2 high = glm::max(position, position + movement) + reach;
    const auto outOfReach = [&](const Line& line) {
        return std::max(line.start.x, line.end.x) < low.x || std::min(line.start.x, line.end.x) > high.x ||
               std::max(line.start.y, line.end.y) < low.y || std::min(line.start.y, line.end.y) > high.y;
    };
    std::optional<QVCollision> first;
    const auto keep = [&](const QVCollision& c) {
        if (!first || c.CollideAt < first->CollideAt) first = c;
    };
    for (const CollidableObject* collider : GetCollidableObjects2(match, excluded, now)) {
        switch (collider->CType) {
            case CollidableType::line: {
                const Line& line = *collider->Ln;
                if (outOfReach(line)) break;
                QVCollision c = CollisionMath::CircleLine(position, radius, line.start, line.end, movement);
                if (!c.IsHit()) break;
                c.LineType = line.lt;
                // A ball that overlaps a wall while it leaves it must not be turned back into it.
                if (line.lt == LineType::wall && IsOverlapLeaving(match, c)) break;
                keep(c);
                break;
            }
            case CollidableType::circle: {
                const Circle& circle = collider->Circ;
                QVCollision c = CollisionMath::CircleCircle(position, radius, circle.Center, circle.Radius, movement);
                if (!c.IsHit()) break;
                c.LineType = circle.Lt;
                keep(c);
                break;
            }
            case CollidableType::area: {
                const Area& area = collider->Area;
                // Tests the centre of the ball at the start of the movement, so an area counts
                // from the step after the ball has entered it, and then as a contact at time 0.
                if (!CollisionMath::IsInside(area.vertices, static_cast<int>(area.vertices.size()), position)) break;
                QVCollision c;
                c.CollideAt = 0;
                c.ColType = CollidableType::area;
                c.LineType = area.at == AreaType::ice ? LineType::ice : LineType::mud;
                keep(c);
                break;
            }
        }
    }
    if (!first) return first;
    const LineType type = first->LineType;
    const bool movable = type == LineType::obstacle || type == LineType::p1block || type == LineType::p2block;
    if (movable && first->CollideAt == 0 && (first->PosOnLine < 0 || first->PosOnLine > 1)) {
        // Overlapping an end: look for the normal from a little way back along the ball's path.
        const float theta = RadiansOf(match.BallSpeed);
        const Vec2 back = Vec2{std::cos(theta), std::sin(theta)} * (2 * radius);
        const QVCollision retry =
            CollisionMath::CircleLine(position - back, radius, first->Line.start, first->Line.end, movement + back);
        // Only the normal is replaced. The contact stays at time 0, because the ball does overlap
        // the line now.
        if (retry.IsHit()) first->CollisionNormal = retry.CollisionNormal;
    }
    return first;
}

MatchData& GamePhysics::UpdatePosAndCheckCollisions(MatchData& match, float dt, double now) {
    Frame frame;
    frame.lastMoveFrom = match.BallPosition;
    Step(match, dt, now, LineTypeSet{}, frame);
    if (!match.IsMulti) KeepInField(match, frame);
    // Published after KeepInField, which may change the position but not the start of the move.
    lastMoveStart = frame.lastMoveFrom;
    return match;
}

Vec2 GamePhysics::FrameMovement(MatchData& match, float dt) {
    // The speed itself is kept, so the ball goes on as before once the freeze ends.
    if (match.IsBoosterActive(BoosterTypes::ball_freeze)) return {0, 0};
    // On ice or mud the speed keeps what the area gives it and the spin does not bend the path.
    if (match.IsMulti || match.BallAreaStatus != BallAreaStatus::outside) return match.BallSpeed * dt;
    // The bar that touched the ball last decides its top speed; before such a touch the stadium's
    // limit holds. A faster ball is slowed by acceleration times dt, not cut to the limit at once.
    const float cap = match.LastBlockCollision == BlockTypes::p1   ? match.P1.BallMaxSpeed
                      : match.LastBlockCollision == BlockTypes::p2 ? match.P2.BallMaxSpeed
                                                                   : match.Stad.BallMaxSpeed;
    const float speed = CollisionMath::GetMagnitude(match.BallSpeed);
    if (speed > cap) {
        match.BallSpeed = EffectExtraSpeed(match.BallSpeed, -C::NORMALIZE_ACCELERATE, dt, 0, 0);
    } else if (speed < match.Stad.BallMinSpeed) {
        match.BallSpeed = EffectExtraSpeed(match.BallSpeed, C::NORMALIZE_ACCELERATE, dt, 0, 0);
    }
    return match.BallRotationSpeed != 0 ? EffectRotationSpeed(match, dt) : match.BallSpeed * dt;
}

void GamePhysics::Step(MatchData& match, float dt, double now, LineTypeSet excluded, Frame& frame) {
    // Ends the recursion: rebounds use up time, and a remainder this small is dropped.
    if (dt <= C::DELTA_TIME_MIN_THRESHOLD) return;
    if (match.PowerBallType != BlockTypes::none && now > match.PowerBallEndsAt) {
        match.AddNewFiredAction(FiredAction::powerball_deactivated, {match.PowerBallType});
        match.PowerBallType = BlockTypes::none;
    }
    // The ball neither moves nor collides while the animation runs. The call that ends it returns
    // too, so motion resumes with the next frame.
    if (match.BallStatus() == BallStatus::inteleport) {
        if (now > match.BallStatusChangedAt + C::TELEPORT_ANIM_TIME) match.SetBallStatus(BallStatus::ingame);
        return;
    }
    if (match.BallStatus() == BallStatus::incannon) {
        if (now > match.BallStatusChangedAt + C::CANNON_ANIM_TIME) match.SetBallStatus(BallStatus::ingame);
        return;
    }
    UpdateAims(match, dt);
    const Vec2 movement = FrameMovement(match, dt);
    const std::optional<QVCollision> c = GetFirstCollide(match, movement, excluded, now);
    if (!c) {
        // With ice excluded, the ball was already found on it in this frame. Finding nothing more
        // then doesn't mean that it has left, so the status must stay.
        if (!excluded.Has(LineType::ice)) match.BallAreaStatus = BallAreaStatus::outside;
        frame.lastMoveFrom = match.BallPosition;
        match.BallPosition += movement;
        return;
    }
    Collide(match, dt, now, excluded, frame, *c);
}

// A true result makes Collide repeat the step with its full time. That comes to an end because
// what was met is gone by then: the bar is removed or the line type excluded.
bool GamePhysics::PassesThrough(MatchData& match, const QVCollision& c, double now, LineTypeSet& excluded) {
    const LineType type = c.LineType;
    if (match.PowerBallType == BlockTypes::p1 && type == LineType::p2block && match.P2.Block) {
        match.AddNewFiredAction(FiredAction::powerball_burn, {BlockTypes::p2, *match.P2.Block->Line});
        match.P2.Block.reset();
        return true;
    }
    if (match.PowerBallType == BlockTypes::p2 && type == LineType::p1block && match.P1.Block) {
        match.AddNewFiredAction(FiredAction::powerball_burn, {BlockTypes::p1, *match.P1.Block->Line});
        match.P1.Block.reset();
        return true;
    }
    if (type == LineType::p1lava || type == LineType::p2lava) {
        // Lava needs a bar that touched the ball, as that side becomes the owner. A power ball
        // already running is neither extended nor handed over.
        if (match.PowerBallType == BlockTypes::none && match.LastBlockCollision != BlockTypes::none) {
            match.AddNewFiredAction(FiredAction::powerball_activated, {match.LastBlockCollision});
            match.PowerBallType = match.LastBlockCollision;
            match.PowerBallEndsAt = now + C::INFERNO_POWERBALL_TIME;
        }
        excluded.Add(type);
        return true;
    }
    if (type == LineType::icelimit || type == LineType::mudlimit) {
        // Crossing an edge flips the status. Excluding the type keeps the repeated step from
        // meeting the same edge and flipping it back.
        match.BallAreaStatus =
            match.BallAreaStatus == BallAreaStatus::outside ? BallAreaStatus::inside : BallAreaStatus::outside;
        excluded.Add(type);
        return true;
    }
    return false;
}

// The spin grows with the angle between speed and normal: 2 for a head-on hit, 7 at 45 degrees, 12
// at 90. For speed (3, 4) and normal (0, 1) the angle is 36.9 degrees and the spin about +6.1.
void GamePhysics::WallSpin(MatchData& match, const QVCollision& c) {
    const Vec2 v = match.BallSpeed;
    const Vec2 n = c.CollisionNormal;
    const float d = glm::dot(v, n);
    const double lengths = static_cast<double>(CollisionMath::GetMagnitude(v)) * CollisionMath::GetMagnitude(n);
    // A ball at rest or a normal of (0, 0) counts as a head-on hit.
    const double cosine = lengths == 0 ? 1.0 : std::clamp(d / lengths, -1.0, 1.0);
    const double angle = std::acos(cosine) * 57.29577951308232;
    const bool positive = n.x * v.y < 0 || n.y * v.x > 0;
    match.BallRotationSpeed = static_cast<float>((positive ? 1 : -1) * (2 + angle / 90 * 10));
}

void GamePhysics::ReactToArea(MatchData& match, const QVCollision& c, float dt) {
    if (c.LineType == LineType::mud) {
        match.BallSpeed = EffectExtraSpeed(match.BallSpeed, C::MUD_DECELERATE, dt, match.Stad.AreaMinSpeed, 0);
    } else if (match.BallAreaStatus == BallAreaStatus::inside) {
        // Speeds the ball up just while its status is inside, which PassesThrough sets when the
        // ball crosses the edge.
        match.BallSpeed = EffectExtraSpeed(match.BallSpeed, C::ICE_ACCELERATE, dt, 0, 1.5f * match.Stad.BallMaxSpeed);
    }
}

void GamePhysics::ReactToSegment(MatchData& match, const QVCollision& c, double now, LineTypeSet& excluded,
                                 Frame& frame) {
    if (c.LineType != LineType::p1block && c.LineType != LineType::p2block) {
        BallCollidedWall(match, c);
        return;
    }
    BallCollidedBlock(match, c, now);
    // The bar may send the ball back to a line it has already met in this frame, so those must
    // count again. Collide then excludes the type of this bar, which leaves the other bar free to
    // be hit.
    excluded.Clear();
    if (c.LineType == LineType::p2block) match.CanSelfGoal = true;
    if (++frame.barHits >= MaxBarHitsPerFrame) {
        if (match.P1.Block) match.P1.Block->InContact = true;
        if (match.P2.Block) match.P2.Block->InContact = true;
        excluded.Add(LineType::p1block);
        excluded.Add(LineType::p2block);
    }
}

void GamePhysics::Collide(MatchData& match, float dt, double now, LineTypeSet excluded, Frame& frame,
                          const QVCollision& contact) {
    QVCollision c = contact;
    // A contact at time 0 would use up no time, and the recursion in Step relies on the time
    // shrinking with each rebound.
    if (c.CollideAt == 0) c.CollideAt = C::TIME_MIN_THRESHOLD;
    if (PassesThrough(match, c, now, excluded)) return Step(match, dt, now, excluded, frame);

    match.SetLastCollision(c);
    frame.lastMoveFrom = match.BallPosition;
    match.BallPosition += match.BallSpeed * (c.CollideAt * dt);
    // Must run before the reflection below, since the spin depends on the incoming angle.
    if (c.LineType == LineType::wall && match.GroupParams.WallCurveEnabled) WallSpin(match, c);
    const Vec2 n = c.CollisionNormal;
    // Mirrors the speed at the surface: (3, 4) with normal (0, 1) becomes (3, -4). This needs a
    // normal of length 1, but its sign doesn't matter, and a zero normal changes nothing.
    match.BallSpeed = match.BallSpeed - n * (2 * glm::dot(match.BallSpeed, n));

    if (c.ColType == CollidableType::area) {
        ReactToArea(match, c, dt);
        excluded.Add(c.LineType);
        // Being on an area costs no time, so the whole dt is kept; excluding its type is what
        // prevents an endless repeat.
        return Step(match, dt, now, excluded, frame);
    }
    if (c.ColType == CollidableType::circle) {
        CaptureInCannon(match, c, now);
        match.LastBallSpeedChangedAt = now;
        return;
    }
    ReactToSegment(match, c, now, excluded, frame);
    // Has to follow ReactToSegment, which may clear the set. It covers the whole type and not just
    // this one line, so KeepInField is there to catch a ball that gets past another line of it.
    excluded.Add(c.LineType);
    match.LastBallSpeedChangedAt = now;
    Step(match, dt - c.CollideAt * dt, now, excluded, frame);
}

void GamePhysics::KeepInField(MatchData& match, const Frame& frame) {
    const StadiumData& stad = match.Stad;
    Vec2& p = match.BallPosition;
    Vec2& v = match.BallSpeed;
    const float r = stad.BallRadius;
    if (p.x < 0) {
        // The centre is set one radius inside and the speed is forced inward by its absolute
        // value, so a ball already moving inward isn't sent out again.
        p.x = r;
        v.x = std::abs(v.x);
    } else if (p.x > stad.Width) {
        p.x = stad.Width - r;
        v.x = -std::abs(v.x);
    }
    // Where the last move crossed a goal line decides whether it went through the mouth.
    const auto crossingX = [&](float lineY) {
        const Vec2 from = frame.lastMoveFrom;
        // If the last move didn't cross the line, the present x is used. Otherwise it is
        // interpolated: from (100, 10) to (120, -10), the line y = 0 is met at x = 110.
        if ((from.y - lineY) * (p.y - lineY) >= 0 || from.y == p.y) return p.x;
        return from.x + (p.x - from.x) * ((lineY - from.y) / (p.y - from.y));
    };
    if (p.y < 0) {
        const float x = crossingX(0);
        // In an open gap the ball is left beyond the line. The gap is read from the wall ends, so
        // a goal resized by a booster counts here at once.
        const bool open = !state.P1Shield && x > stad.Wall3->end.x && x < stad.Wall4->start.x;
        if (!open) {
            p.y = r;
            v.y = std::abs(v.y);
        }
    } else if (p.y > stad.Height) {
        const float x = crossingX(stad.Height);
        const bool open = !state.P2Shield && x > stad.Wall5->end.x && x < stad.Wall6->start.x;
        if (!open) {
            p.y = stad.Height - r;
            v.y = -std::abs(v.y);
        }
    }
}

}  // namespace qv
