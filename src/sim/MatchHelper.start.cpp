/*
 * Puts the ball into play at the start and after a goal, and turns strokes into bars. StartMatch
 * and KickOff both take the ball's speed from GetBallFirstSpeed, which reads LastGoal, and both
 * set the status to inplay, without which Block refuses strokes. Block clips a stroke to the field
 * and then to the side's half, fits its length, and hands the stored bar to the physics last.
 */
#include "sim/MatchHelper.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/QVConstants.h"
#include "sim/GamePhysics.h"
#include "sim/LineTypeSet.h"
#include "sim/QVBotBase.h"

namespace qv {

namespace C = QVConstants;

namespace {

bool Outside(float value, float max) {
    return value < 0 || value > max;
}

// Both ends must be outside on the same axis. A stroke from (-10, 50) to (40, 90) has one x
// inside, so it goes on to be clipped.
bool LiesOffField(Vec2 start, Vec2 end, const StadiumData& stad) {
    return (Outside(start.x, stad.Width) && Outside(end.x, stad.Width)) ||
           (Outside(start.y, stad.Height) && Outside(end.y, stad.Height));
}

}  // namespace

Vec2 MatchHelper::GetBallFirstSpeed(MatchData& match) {
    int angle;
    if (TutorialKickOffs ? !TutorialKickOffs() : TutorialsDone()) {
        int base;
        // The side that conceded gets the ball: angles from 185 or 330 have a negative sine and
        // lead to p1's low y, those from 5 or 150 lead to p2. With no last goal the side is drawn
        // too.
        if (match.LastGoal == BlockTypes::p2) {
            base = Random::Value() > 0.5f ? 330 : 185;
        } else if (match.LastGoal == BlockTypes::p1) {
            base = Random::Value() > 0.5f ? 5 : 150;
        } else {
            const float r1 = Random::Value();
            const float r2 = Random::Value();
            if (r1 < 0.5f) {
                base = r2 > 0.5f ? 5 : 150;
            } else {
                base = r2 > 0.5f ? 330 : 185;
            }
        }
        angle = Random::Range(base, base + 24);
    } else {
        // Mirror images with the same positive sine, so the ball goes toward p2 either way.
        angle = Random::Value() > 0.5f ? 35 : 145;
    }
    const float radians = static_cast<float>(angle) * 0.017453292f;
    return Vec2{std::cos(radians), std::sin(radians)} * match.Stad.BallStartSpeed;
}

MatchData& MatchHelper::StartMatch(MatchData& match, QVBotBase* opponent, double now) {
    match.BallSpeed = GetBallFirstSpeed(match);
    match.BallPosition = {match.Stad.Width * 0.5f, match.Stad.Height * 0.5f};
    match.Status = GameStatus::inplay;
    match.StartedAt = match.UpdatedAt = now;
    match.LastBlockCollision = BlockTypes::none;
    match.EndsAt = now + match.Stad.GameTime * 1000;
    if (match.BaseArenaId == 3) {
        match.Stad.Lava1ActivatesAt = now + Random::Range(5.0f, 10.0f) * 1000;
        match.Stad.Lava2ActivatesAt = now + Random::Range(5.0f, 10.0f) * 1000;
    } else if (match.BaseArenaId == 2) {
        match.Stad.MonsterSwimsAt = now + C::MONSTER_INTERVAL;
    }
    if (opponent) opponent->StartGame(now);
    GamePhysics::Init(match);
    return match;
}

MatchData& MatchHelper::KickOff(MatchData& match, QVBotBase* opponent) {
    // A repeated call ends here, so the pause is not added twice.
    if (match.Status != GameStatus::kickoff) return match;
    const double t = C::GetEpochTimeMS();
    const double pause = t - match.GoaledAt;
    match.BallSpeed = GetBallFirstSpeed(match);
    match.BallRotationSpeed = 0;
    // A goal at 60000 and a kickoff at 63000 give a pause of 3000, so an end at 120000 moves to
    // 123000.
    match.EndsAt += pause;
    for (ActiveBoosterData& booster : match.ActiveBoosters) booster.UsedAt += pause;
    match.KickoffedAt = t;
    match.P1.Block.reset();
    match.P2.Block.reset();
    match.PosUpdatedAt = t;
    match.BallPosition = {match.Stad.Width * 0.5f, match.Stad.MidlineY};
    if (opponent) opponent->KickOff(t);
    match.LastBlockCollision = BlockTypes::none;
    if (match.PowerBallType != BlockTypes::none) {
        // The event names the side, so it is queued before the field is cleared.
        match.AddNewFiredAction(FiredAction::powerball_deactivated, {match.PowerBallType});
        match.PowerBallType = BlockTypes::none;
    }
    match.Status = GameStatus::inplay;
    return match;
}

MatchData& MatchHelper::Block(MatchData& match, Vec2 bs, Vec2 be, LineType barType, double now, double strokeMs) {
    if (match.Status != GameStatus::inplay) return match;
    if (barType != LineType::p1block && barType != LineType::p2block) return match;
    PlayerData& p = match.Player(barType == LineType::p1block ? BlockTypes::p1 : BlockTypes::p2);
    if (p.Block) return match;
    const StadiumData& stad = match.Stad;
    const float theta = std::atan2(be.y - bs.y, be.x - bs.x);
    float k = std::tan(theta);
    // Clipping to the half divides by k, so a level stroke gets a tiny slope instead of 0.
    if (k == 0) k = C::MIN_THRESHOLD;
    if (LiesOffField(bs, be, stad)) return match;

    const float w = stad.Width;
    // An end beyond the sides slides along the stroke's line: from (-50, 100) to (50, 200) k is 1,
    // so the start becomes (0, 150).
    if (bs.x < 0) {
        bs = {0, be.y - k * be.x};
    } else if (bs.x > w) {
        bs = {w, be.y - k * (be.x - w)};
    }
    if (be.x < 0) {
        be = {0, bs.y - k * bs.x};
    } else if (be.x > w) {
        be = {w, bs.y + k * (w - bs.x)};
    }
    const bool first = barType == LineType::p1block;
    const float low = first ? 0 : stad.MidlineY;
    const float high = first ? stad.MidlineY : stad.Height;
    // With a midline at 800, p1's stroke from (100, 700) to (300, 900) is cut to end at (200,
    // 800).
    if (bs.y < low || bs.y > high) {
        bs.y = bs.y < low ? low : high;
        bs.x = be.x - (be.y - bs.y) / k;
    }
    if (be.y < low || be.y > high) {
        be.y = be.y < low ? low : high;
        be.x = bs.x + (be.y - bs.y) / k;
    }
    // NaN makes the range comparisons false, so they would let it through.
    if (std::isnan(bs.x) || std::isnan(bs.y) || std::isnan(be.x) || std::isnan(be.y)) {
        Log::Debug("NOT A NUMBER");
        return match;
    }
    if (LiesOffField(bs, be, stad)) return match;

    const Vec2 direction{std::cos(theta), std::sin(theta)};
    float length = glm::distance(bs, be);
    // The start stays and the end moves along the original direction. A stroke without length has
    // angle 0 and is stretched to the right.
    if (length > p.BlockMaxLength) {
        be = bs + direction * p.BlockMaxLength;
        length = p.BlockMaxLength;
    } else if (length < p.BlockMinLength) {
        be = bs + direction * p.BlockMinLength;
        length = p.BlockMinLength;
    }
    const float f = Fraction(length, p.BlockMinLength, p.BlockMaxLength);
    const float lifetime = p.MinBlockTime + f * (p.MaxBlockTime - p.MinBlockTime);
    // Zero at f 0.5 and growing to both sides: f 0.75 gives half of BlockMinSpeed, f 0.25 half of
    // BlockMaxSpeed.
    const float speed = f > 0.5f ? (f - 0.5f) * 2 * p.BlockMinSpeed : (0.5f - f) * 2 * p.BlockMaxSpeed;
    // Quick strokes spin most: up to 48 ms gives 1, 88 ms gives 0.5, 128 ms or more gives 0.
    const float spin = 1 - std::clamp(static_cast<float>((strokeMs - 48) / 80), 0.0f, 1.0f);
    if (p.Block) return match;
    p.Block.emplace(bs, be, now, lifetime, speed, barType, length, spin);
    GamePhysics::SetBlock(*p.Block);
    return match;
}

}  // namespace qv
