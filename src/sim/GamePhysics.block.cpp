/*
 * Works out what a contact between the ball and a player's bar does to the match.
 * `BallCollidedBlock` is the entry: it marks the contact, handles the power bar, changes the
 * ball's speed, then sets the spin and finally records the event. The order matters, because the
 * spin and the help for player one read the speed that has just been changed. The help steers a
 * ball that would miss the goal opening, by its velocity when it flies straight and by its spin
 * when it curves. Times are in milliseconds.
 */
#include "sim/GamePhysics.h"

#include <cmath>

#include "engine/core/Random.h"
#include "frame/QVConstants.h"
#include "sim/CollisionMath.h"

namespace qv {

namespace C = QVConstants;

void GamePhysics::BallCollidedBlock(MatchData& match, const QVCollision& c, double now) {
    // Anything but `p1block` is taken as player two's bar, so the caller must pass bar contacts
    // alone.
    const BlockTypes side = c.LineType == LineType::p1block ? BlockTypes::p1 : BlockTypes::p2;
    PlayerData& p = match.Player(side);
    PlayerData& other = match.Player(side == BlockTypes::p1 ? BlockTypes::p2 : BlockTypes::p1);
    // Frees the other bar to be hit again. The bar hit now is marked below, and
    // `GetCollidableObjects2` leaves a marked bar out of its list.
    if (other.Block) other.Block->InContact = false;
    const float barLength = p.Block ? p.Block->Length : 0;
    const float barSpeed = p.Block ? p.Block->Speed : 0;
    const float lenRatio = Fraction(barLength, p.BlockMinLength, p.BlockMaxLength);
    // Read before the speed changes; the event at the end reports the pace at which the ball
    // arrived.
    const float w = CollisionMath::GetMagnitude(match.BallSpeed);

    match.LastBlockCollision = side;
    if (p.Block) p.Block->InContact = true;
    // A full bar is spent on this hit, unless the ball's speed changed within the last 200 ms.
    if (p.PowerBarSize >= 1 && now - match.LastBallSpeedChangedAt > 200) {
        match.AddNewFiredAction(FiredAction::powerball_activated, {side});
        p.PowerBarSize = 0;
        match.PowerBallType = side;
        match.PowerBallEndsAt = now + C::POWERBALL_TIME;
    }
    // The side holding the power ball gains no charge, including on the hit that has just started
    // it. A speed fraction of 0.5 adds 0.07 times the multiplier.
    if (match.PowerBallType != side) {
        p.IncreasePowerBarSize(p.PowerBarMultiplier *
                               (Fraction(barSpeed, p.BlockMinSpeed, p.BlockMaxSpeed) * 0.06f + 0.04f));
    }
    // A projection at or beyond an end of the bar gives the full bar speed instead of the bar's
    // own.
    const float extra = c.PosOnLine > 0 && c.PosOnLine < 1 ? barSpeed : p.BlockMaxSpeed;
    match.BallSpeed = EffectExtraSpeed(match.BallSpeed, extra, match.Stad.BallMinSpeed, p.BallMaxSpeed);
    CalculateBallRotationSpeed(match, p, c, now);
    // Player one is helped when level or behind in the last 30 seconds.
    if (side == BlockTypes::p1 && match.P2.Score >= match.P1.Score && match.EndsAt - now < 30000) {
        HelpPlayerAfterReflection(match);
    }
    const Vec2 contact = c.Line.start + (c.Line.end - c.Line.start) * c.PosOnLine;
    const float pace = std::max(Fraction(w, match.Stad.BallMinSpeed, p.BallMaxSpeed), 0.2f);
    // The strength grows with a shorter bar and a faster ball: a length fraction of 0.25 and a
    // pace of 0.8 give 0.6.
    match.AddNewFiredAction(FiredAction::ball_hit_block, {side, contact, std::abs((1 - lenRatio) * pace)});
}

void GamePhysics::CalculateBallRotationSpeed(MatchData& match, PlayerData& p, const QVCollision& c, double now) {
    const Vec2 v = match.BallSpeed;
    const bool mine = c.LineType == LineType::p1block;
    // An active aim takes the place of the spin, provided the ball is leaving towards the other
    // side: up for player one, down for player two.
    if (mine && match.IsBoosterActive(BoosterTypes::aim, BlockTypes::p1) && v.y > 0) {
        AimGoal(match, BlockTypes::p1);
        return;
    }
    if (!mine && match.IsBoosterActive(BoosterTypes::aim, BlockTypes::p2) && v.y < 0) {
        AimGoal(match, BlockTypes::p2);
        return;
    }
    // The spin's sign follows the direction in which the bar runs, left to right being positive.
    const float sgn = c.Line.start.x < c.Line.end.x ? 1.0f : -1.0f;
    const bool longBar = p.Block && p.Block->Length > p.BlockMinLength;
    float spin = 0;
    // Here the spin depends on the bar's age and length: a fresh bar halfway between the two
    // lengths gets the spin halfway between `RotationMin` and `RotationMax`, a shorter one more.
    if (match.GroupParams.EasyCurveEnabled && mine) {
        if (longBar && now <= p.Block->CreatedAt + C::BLOCK_BALL_DISTANCE_FOR_SPIN) {
            const float shortness = 1 - Fraction(p.Block->Length, p.BlockMinLength, p.BlockMaxLength);
            spin = sgn * (p.RotationMin + shortness * (p.RotationMax - p.RotationMin));
        }
    } else if (longBar) {
        // How far the ball would travel at its present speed in the bar's lifetime: 1000 per
        // second over 200 ms is 200.
        const float dist = CollisionMath::GetMagnitude(v * static_cast<float>(now - p.Block->CreatedAt) / 1000.0f);
        if (dist <= C::BLOCK_BALL_DISTANCE_TIME_MAX) {
            const float f = std::clamp((C::BLOCK_BALL_DISTANCE_TIME_MAX - dist) /
                                           (C::BLOCK_BALL_DISTANCE_TIME_MAX - C::BLOCK_BALL_DISTANCE_TIME_MIN),
                                       0.0f, 1.0f);
            // `f` falls from 1 to 0 as that distance grows. A still bar with `f` at 1 gives a
            // quarter of `RotationMax`; results under `RotationMin` count as no spin.
            const float g = p.RotationMax * (f + p.Block->AngularSpeed * 3) * 0.25f;
            spin = g < p.RotationMin ? 0 : sgn * g;
        }
    }
    // Written even when zero, which clears the spin from an earlier hit.
    match.BallRotationSpeed = spin;
}

MatchData& GamePhysics::HelpPlayerAfterReflection(MatchData& match) {
    const Vec2 v = match.BallSpeed;
    if (v.y <= 0) return match;
    if (match.BallRotationSpeed != 0) {
        HelpRotational(match);
        return match;
    }
    const StadiumData& stad = match.Stad;
    const float t = (stad.Height - match.BallPosition.y) / v.y;
    // Where a straight flight reaches the top line, bounces not counted.
    const float x = match.BallPosition.x + t * v.x;
    float target;
    // Short of the opening between the two top walls, so the target is set 0.5 to 1.5 ball radii
    // inside its edge.
    if (x < stad.Wall5->end.x) {
        target = stad.Wall5->end.x + Random::Range(0.5f, 1.5f) * stad.BallRadius;
    } else if (x > stad.Wall6->start.x) {
        target = stad.Wall6->start.x - Random::Range(0.5f, 1.5f) * stad.BallRadius;
    } else {
        return match;
    }
    if (target == x) return match;
    // The sideways speed that closes the gap in the time left: 40 units in 0.5 seconds need 80. A
    // correction above the limit is dropped.
    const float dvx = (target - x) / t;
    if (std::abs(dvx) > C::PLAYER_HELP_X_SPEED_MAX) return match;
    match.BallSpeed = EffectExtraSpeed(v, Vec2{dvx, 0}, stad.BallMinSpeed, match.P1.BallMaxSpeed);
    match.BallRotationSpeed = 0;
    return match;
}

void GamePhysics::HelpRotational(MatchData& match) {
    const Vec2 v = match.BallSpeed;
    if (v.y <= 0) return;
    const StadiumData& stad = match.Stad;
    const float t = (stad.Height - match.BallPosition.y) / v.y;
    float omega = match.BallRotationSpeed;
    // Heading on arrival: the spin in degrees per second over the flight, turned into radians and
    // added to the present heading.
    const float theta = t * omega * 0.017453292f + std::atan2(v.y, v.x);
    const Vec2 endVelocity = Vec2{std::cos(theta), std::sin(theta)} * CollisionMath::GetMagnitude(v);
    // Approximates the curved path by the mean of the first and last sideways speeds.
    const float x = match.BallPosition.x + t * (endVelocity.x + v.x) * 0.5f;
    // Less spin bends a rising ball to the right. The limits keep the change from turning the spin
    // round or stopping it: 20 becomes 5 and -10 becomes -25, but 10 stays. The other side mirrors
    // this.
    if (x < stad.Wall5->end.x && (omega > 15 || omega < 0)) {
        omega -= 15;
    } else if (x > stad.Wall6->start.x && (omega < -15 || omega > 0)) {
        omega += 15;
    }
    match.BallRotationSpeed = omega;
}

}  // namespace qv
