/*
 * Plays side 2 of a match frame by frame. Update derives a response time from the ball's speed,
 * lets UseBooster act, and then passes ShouldDraw, ShouldHit, ShouldTarget, ShouldCurve, Place and
 * GetBlockAngle until CheckPos accepts the bar for MatchHelper::Block. The timers are absolute
 * milliseconds on the same clock as `now`, so a pause has to go through Unpause. The skill values
 * live in the match record and are reached through a pointer, while a tutorial replaces most of
 * the dice by the values from SetNextActForTutorial.
 */
#include "sim/QVBotBase.h"

#include <cmath>

#include "engine/core/Random.h"
#include "sim/CollisionMath.h"
#include "sim/LineTypeSet.h"
#include "sim/MatchHelper.h"

namespace qv {

namespace C = QVConstants;

namespace {

constexpr float Rad2DegF = 57.29578f;
constexpr float DegToRad = 0.017453292f;

float HeadingDegrees(Vec2 v) {
    return std::atan2(v.y, v.x) * Rad2DegF;
}

// Fills in missing skill values inside the record itself, so the pointer the constructor keeps
// refers to the match's own data and not to a copy.
BotConfig& ConfigOf(MatchData& m) {
    if (!m.P2.BotConfig) m.P2.BotConfig = BotConfig::Uniform(m.P2.Trophy, 0.5f);
    return *m.P2.BotConfig;
}

}  // namespace

QVBotBase::QVBotBase(MatchData& m, EmoteCallback emoteFunc) : config(&ConfigOf(m)), emoteFunc(std::move(emoteFunc)) {
    tutorailActive = !MatchHelper::TutorialsDone();
    isStupid = m.P2.Trophy <= C::PLAYER_NEED_HELP_RANK;
    const float gameTime = m.Stad.GameTime;
    // Draws the moment as a share of the game time and cuts it to a whole number: with a game time
    // of 120 the cannon gets a value between 12 and 60. Kinds without a call below keep 0.
    const auto schedule = [&](BoosterTypes kind, float lo, float hi) {
        boosterUseTimes.at(static_cast<size_t>(kind)) = static_cast<int>(Random::Range(lo * gameTime, hi * gameTime));
    };
    schedule(BoosterTypes::cannon, 0.1f, 0.5f);
    schedule(BoosterTypes::extra_time, 0.85f, 0.99f);
    schedule(BoosterTypes::field_shrinker, 0.85f, 0.99f);
    schedule(BoosterTypes::goal_shrink, 0.1f, 0.4f);
    schedule(BoosterTypes::goal_enlarge, 0.1f, 0.4f);
    schedule(BoosterTypes::double_goal, 0.5f, 1.0f);
    schedule(BoosterTypes::invisibility, 0.2f, 0.5f);
    schedule(BoosterTypes::silence, 0.7f, 0.9f);
    schedule(BoosterTypes::teleport, 0.5f, 1.0f);
    schedule(BoosterTypes::ball_freeze, 0.2f, 0.4f);
    schedule(BoosterTypes::block_freeze, 0.2f, 0.4f);
    schedule(BoosterTypes::power_extinguisher, 0.3f, 0.6f);
    schedule(BoosterTypes::mud, 0.2f, 0.5f);
    schedule(BoosterTypes::shield, 0.3f, 0.8f);
    schedule(BoosterTypes::smoke, 0.4f, 0.8f);
    schedule(BoosterTypes::aim, 0.1f, 0.5f);
}

void QVBotBase::Unpause(double timeDiff) {
    lastGameStatusChangedAt += timeDiff;
    lastBlockTimeoutAt += timeDiff;
    lastBoosterUsedAt += timeDiff;
}

void QVBotBase::StartGame(double now) {
    lastGameStatusChangedAt = now + 1000;
}

void QVBotBase::SetNextActForTutorial(bool draw, bool hit, Vec2 aim, float lengthRate) {
    shouldDraw = draw;
    shouldHit = hit;
    target = aim;
    blockLengthRate = lengthRate;
}

double QVBotBase::TimeSinceSpeedChange(const MatchData& m, double now) const {
    return m.HasLastCollision() ? now - m.LastBallSpeedChangedAt : 0;
}

float QVBotBase::ResponseJitter() const {
    return Random::Range(-0.1f, 0.1f);
}

MatchData& QVBotBase::Update(MatchData& m, double now) {
    if (m.Status != GameStatus::inplay || m.BallStatus() != BallStatus::ingame) return m;
    const StadiumData& stad = m.Stad;
    const Vec2 v = m.BallSpeed;
    const Vec2 ball = m.BallPosition;
    Turn turn;
    turn.ratio = Fraction(CollisionMath::GetMagnitude(v), stad.BallMinSpeed, m.P2.BallMaxSpeed);
    const float c = std::clamp(turn.ratio, 0.0f, 1.0f);
    turn.timeDiff = TimeSinceSpeedChange(m, now);
    float rt;
    if (!tutorailActive) {
        // A ratio of 0.5 and a ResponseTime skill of 0.5 give 0.1 + 0.05 + 0.425 = 0.575 s before
        // the jitter. A skill of 1 and a slow ball can bring the sum below 0, which ShouldDraw and
        // ShouldHit accept.
        rt = 0.2f * c + ResponseJitter() + RESPONSE_TIMES[0] +
             (RESPONSE_TIMES[1] - RESPONSE_TIMES[0]) * (1 - config->ResponseTime);
    } else {
        const bool inLane = (v.x > 0 && ball.x > stad.Width / 3) || (v.x < 0 && ball.x < 2 * stad.Width / 3);
        if (!inLane) return m;
        rt = 0.1f;
    }
    UseBooster(m, turn.ratio, now);
    turn.invisible = m.IsBoosterActive(BoosterTypes::invisibility, BlockTypes::p1);
    turn.rtMs = rt * 1000;
    if (!ShouldDraw(m, turn, now)) return m;

    const bool hit = tutorailActive ? shouldHit : ShouldHit(m, turn);
    // The choice is remembered for the next bar: after a miss ShouldHit returns true without
    // rolling.
    shouldHit = lastShouldHit = hit;
    bool aimAtGoal = false;
    if (hit) {
        aimAtGoal = ShouldTarget(turn.ratio);
        if (!tutorailActive) shouldCurve = ShouldCurve(turn.ratio);
    }
    const float length = GetBlockLength(m);
    const Placement place = Place(hit, length);
    Vec2 pos = ball + v * place.lead + place.offset;
    const auto [angle, d] = GetBlockAngle(m, pos, !tutorailActive && shouldCurve, aimAtGoal);
    if (tutorailActive) pos += CollisionMath::Normalize(v) * stad.BallRadius;
    const Vec2 u{std::cos(angle * DegToRad), std::sin(angle * DegToRad)};
    const Vec2 start = pos - u * (length / 2 * d);
    const Vec2 end = pos + u * (length / 2 * d);
    if (!CheckPos(m, start, end)) return m;
    MatchHelper::Block(m, start, end, LineType::p2block, now, place.drawTS);
    // ShouldDraw counts the next response time from the end of this bar, not from its drawing.
    if (m.P2.Block) lastBlockTimeoutAt = m.P2.Block->TimeoutAt;
    return m;
}

bool QVBotBase::OwnBallFreezeRuns(const MatchData& m, double now) const {
    for (const ActiveBoosterData& booster : m.ActiveBoosters) {
        if (booster.BT != BoosterTypes::ball_freeze || booster.PT != BlockTypes::p2) continue;
        // The tolerance is rolled anew at each call, so the freeze seems to end up to a second
        // early or late. With 600 ms left, a roll below 600 counts it as still running, about four
        // times in five.
        if (booster.UsedAt + C::BALL_FREEZE_TIME - now > Random::Range(-1000, 1000)) return true;
    }
    return false;
}

bool QVBotBase::ShouldDraw(MatchData& m, const Turn& turn, double now) {
    if (m.Status != GameStatus::inplay || m.BallStatus() != BallStatus::ingame) return false;
    if (OwnBallFreezeRuns(m, now) || m.P2.Block) return false;
    const StadiumData& stad = m.Stad;
    const Vec2 ball = m.BallPosition;
    if (ball.y < stad.MidlineY) {
        yrand = 0;
        return false;
    }
    const float a = HeadingDegrees(m.BallSpeed);
    if (a < -20) return false;
    if (m.HasLastCollision() ? turn.timeDiff < turn.rtMs : 0 < turn.rtMs) return false;
    if (now < lastBlockTimeoutAt + turn.rtMs) return false;
    if (tutorailActive) return ball.y >= 0.75f * stad.Height && shouldDraw;
    const bool steep = a > 20 && a < 160;
    if (steep && ball.y < (stad.MidlineY + stad.Height) / 2) {
        // Rolled once and kept while the ball crosses the front half of this side, with 0 meaning
        // not rolled yet. About one steep approach in a hundred is thus met early; a new roll per
        // frame would let far more of them through.
        if (yrand == 0) yrand = Random::Value();
        if (yrand > 0.01f) return false;
    } else if (steep) {
        yrand = 0;
    }
    if (turn.invisible) return false;
    return now > m.BallStatusChangedAt + turn.rtMs && now > lastGameStatusChangedAt + turn.rtMs &&
           now > lastBoosterUsedAt + turn.rtMs;
}

bool QVBotBase::ShouldHit(const MatchData& m, const Turn& turn) {
    bool hit = true;
    if (lastShouldHit) {
        // Time beyond the response time raises the chance: with rtMs 400 and 600 ms elapsed, spare
        // is 200 and the term 0.15 * 200 / 400 = 0.075. It stops at 0.15.
        const double spare = std::max(0.0, turn.timeDiff - turn.rtMs);
        // Without a waiting time the opponent is as ready as it gets.
        const float term = turn.rtMs <= 0 || spare > turn.rtMs ? 0.15f : static_cast<float>(0.15 * spare / turn.rtMs);
        const float rotRatio = std::abs(m.BallRotationSpeed) / m.Stad.RotationMax;
        const float blind = turn.invisible ? 0.2f : 1.0f;
        // The weights add up to 1. A precision of 0.5, a ratio of 0.4, a term of 0.075 and no spin
        // give 0.25 + 0.15 + 0.075 + 0.1 = 0.575.
        const float p =
            blind * (0.5f * config->HandPrecision + 0.25f * (1 - turn.ratio) + term + 0.1f * (1 - rotRatio));
        hit = Random::Value() < p;
    }
    return hit;
}

bool QVBotBase::ShouldTarget(float ratio) {
    return Random::Value() < (1 - ratio) * (config->CanTarget * config->HandPrecision);
}

bool QVBotBase::ShouldCurve(float ratio) {
    return Random::Value() < (1 - ratio) * config->LikeCurve;
}

float QVBotBase::GetBlockLength(const MatchData& m) {
    const float min = m.P2.BlockMinLength;
    const float max = m.P2.BlockMaxLength;
    if (tutorailActive) return min + (max - min) * blockLengthRate;
    const float mid = (min + max) / 2;
    const bool longHalf = Random::Value() > config->LikeSpeed || m.P1.Trophy < C::PLAYER_HELP_X_SPEED_MAX;
    return longHalf ? Random::Range(mid, max) : Random::Range(min, mid);
}

QVBotBase::Placement QVBotBase::Place(bool hit, float length) {
    Placement place;
    if (tutorailActive) return {0.35f, {0, 0}, 100};
    const float eighth = length / 8;
    if (hit && shouldCurve) {
        const int stroke = Random::Range(0, 32);
        place.drawTS = 16 + (1 - config->DrawSpeed) * stroke;
        place.lead = Random::Range(0.01f, 0.14f);
        place.offset = {Random::Range(-eighth, eighth), 0};
    } else if (hit) {
        place.lead = Random::Range(0.2f, 0.4f);
        const float x = Random::Range(-eighth, eighth);
        place.offset = {x, Random::Range(-eighth, eighth)};
        place.drawTS = 64;
    } else {
        place.lead = Random::Range(0.1f, 0.25f);
        const float sx = Random::Value() < 0.5f ? 1.0f : -1.0f;
        const float sy = Random::Value() < 0.5f ? 1.0f : -1.0f;
        // A deliberate miss moves the centre at least half a length away on both axes, to a random
        // side: a length of 200 gives 100 to 220 in x and 100 to 200 in y.
        const float x = Random::Range(length / 2, 1.1f * length);
        place.offset = {sx * x, sy * Random::Range(length / 2, length)};
        place.drawTS = 48;
    }
    return place;
}

// Picks a point on one of the two walls beside the goal, so the shot is aimed past the opening.
// Both walls must exist.
Vec2 QVBotBase::WeakTarget(const MatchData& m) const {
    const Line& wall = Random::Value() < 0.5f ? *m.Stad.Wall3 : *m.Stad.Wall4;
    return {Random::Range(wall.start.x, wall.end.x), 0};
}

std::pair<float, float> QVBotBase::GetBlockAngle(const MatchData& m, Vec2 pos, bool curve, bool aimAtGoal) {
    const StadiumData& stad = m.Stad;
    if (!tutorailActive) {
        if (isStupid) {
            target = WeakTarget(m);
        } else {
            target = {Random::Range(stad.Wall3->start.x, stad.Wall4->end.x), stad.MidlineY / 2};
            if (aimAtGoal) {
                target = {Random::Range(stad.Wall3->end.x + stad.BallRadius, stad.Wall4->start.x - stad.BallRadius), 0};
            }
        }
    }
    const Vec2 fromTarget = pos - target;
    float alpha = std::atan2(fromTarget.y, fromTarget.x) * Rad2DegF;
    float d = -1;
    if (curve) {
        if (Random::Value() > 0.5f) d = 1;
        const float r = Random::Range(-50.0f, -20.0f);
        // Shifts the aim by 10 to 25 degrees, downwards for a `d` of 1 and upwards for -1, which
        // turns the bar by half as much.
        alpha += (r / 2) * d;
    }
    const Vec2 fromBall = pos - m.BallPosition;
    const float beta = std::atan2(fromBall.y, fromBall.x) * Rad2DegF;
    // Mirror law: the ball arrives along beta and shall leave towards the target, so the bar lies
    // halfway between. With ball and target both straight above the bar, alpha and beta are 90 and
    // the angle is 0, a level bar that sends the ball back.
    return {(alpha + beta - 180) / 2, d};
}

// Both ends strictly inside the rectangle of this half keep the whole bar inside it. Update drops
// a rejected bar, and a later turn rolls a new one.
bool QVBotBase::CheckPos(const MatchData& m, Vec2 start, Vec2 end) const {
    const StadiumData& stad = m.Stad;
    const auto inside = [&](Vec2 p) { return p.x > 0 && p.x < stad.Width && p.y > stad.MidlineY && p.y < stad.Height; };
    return inside(start) && inside(end);
}

void QVBotBase::Goal(MatchData& m, BlockTypes pt, double now) {
    lastGameStatusChangedAt = now + 1000;
    config->ReConfigureSkills(tutorialGame ? 0 : m.P1.Score - m.P2.Score);
    if (tutorailActive) return;
    SendGoalEmote(pt);
}

C::EmojiType QVBotBase::Celebration() {
    const float u = Random::Value();
    if (u < 0.3f) return C::EmojiType::cool;
    if (u < 0.6f) return C::EmojiType::joker;
    if (u < 0.9f) return C::EmojiType::shh;
    return C::EmojiType::kisser;
}

void QVBotBase::SendGoalEmote(BlockTypes scorer) {
    if (Random::Value() >= 0.3f) return;
    if (scorer == BlockTypes::p1) {
        const float delay = Random::Range(1.0f, 2.0f);
        if (emoteFunc) emoteFunc(C::EmojiType::angry, delay);
        return;
    }
    const float delay = Random::Range(1.0f, 3.0f);
    const C::EmojiType emote = Celebration();
    if (emoteFunc) emoteFunc(emote, delay);
}

// A draw goes the same way as a loss: a second roll leaves 0.3 * 0.3 = 9 percent for the angry
// emote.
void QVBotBase::GameOver(int result) {
    if (Random::Value() >= 0.3f) return;
    const float delay = Random::Range(2.0f, 4.0f);
    if (result == 2) {
        const C::EmojiType emote = Celebration();
        if (emoteFunc) emoteFunc(emote, delay);
    } else if (Random::Value() < 0.3f) {
        if (emoteFunc) emoteFunc(C::EmojiType::angry, delay);
    }
}

}  // namespace qv
