/*
 * Plays side 2 with bars tuned by five table values. ConfigureBot loads them at construction and
 * again after a goal that leaves this side in the lead. Waits decides whether the opponent may act
 * in a frame, Approaches whether the ball is worth a bar, and LeadPoint, AimTarget and PlaceBar
 * then work out the bar from one snapshot of the ball. While the tutorial is active Update hands
 * the frame to the base class.
 */
#include "sim/QVBotC.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sim/BotManager.h"
#include "sim/CollisionMath.h"
#include "sim/LineTypeSet.h"
#include "sim/MatchHelper.h"

namespace qv {

namespace {

// The whole text must be a finite number: 0.5x fails because a character is left over, and inf
// parses but is refused.
std::optional<float> ParseDecimal(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

QVBotC::QVBotC(MatchData& m, EmoteCallback emoteFunc) : QVBotBase(m, std::move(emoteFunc)), me(&m.P2) {
    ConfigureBot(0);
    calcRespTime = tutorailActive ? maxResponseTime : Random::Range(minResponseTime, maxResponseTime);
}

void QVBotC::ConfigureBot(int extraRank) {
    if (tutorialGame) return;
    const int rank =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(extraRank) + config->ActualTrophy,
                                               std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const std::vector<std::string> values = BotManager::Instance().GetBotConfig(rank);
    // Collected aside first, so a short row or one bad cell leaves all five earlier values in
    // force instead of a mix.
    std::array<float, 5> parsed{};
    for (size_t i = 0; i < parsed.size(); ++i) {
        const std::optional<float> value = i < values.size() ? ParseDecimal(values[i]) : std::nullopt;
        if (!value) {
            Log::Warning("The difficulty table has no usable row for rank {}", rank);
            return;
        }
        parsed[i] = *value;
    }
    handPrecision = parsed[0];
    likeSpeed = parsed[1];
    minResponseTime = parsed[2];
    maxResponseTime = parsed[3];
    canTarget = parsed[4];
}

// Shifts the base timers itself without calling the base method, so a timer added there must be
// added here too.
void QVBotC::Unpause(double timeDiff) {
    lastBlockEndsAt += timeDiff;
    lastGameStatusChangedAt += timeDiff;
    lastBlockTimeoutAt += timeDiff;
    lastBoosterUsedAt += timeDiff;
}

void QVBotC::StartGame(double now) {
    lastGameStatusChangedAt = now;
    lastBlockEndsAt = now;
}

void QVBotC::Goal(MatchData& m, BlockTypes pt, double now) {
    const int lead = m.P2.Score - m.P1.Score;
    // A lead of 2 reads the row 1000 rank points lower. At a tie or behind, no row is read and the
    // last values stay.
    if (lead >= 1) ConfigureBot(-500 * lead);
    if (tutorailActive) SetNextActForTutorial(true, true, {m.Stad.Width / 2, m.Stad.Height / 4}, 0.6f);
    QVBotBase::Goal(m, pt, now);
}

Vec2 QVBotC::AimTarget(const MatchData& m) {
    if (isStupid) return WeakTarget(m);
    const StadiumData& stad = m.Stad;
    const float left = stad.Wall3->end.x;
    Vec2 aim{Random::Range(left + stad.BallRadius, left + stad.GoalWidth - stad.BallRadius), 0};
    const float s3 = Random::Value() < 0.5f ? -1.0f : 1.0f;
    aim.x += s3 * (1 - canTarget) * stad.Width / 2;
    return aim;
}

bool QVBotC::Waits(MatchData& m, double now) {
    if (m.BallStatus() != BallStatus::ingame || m.IsBoosterActive(BoosterTypes::invisibility, BlockTypes::p1)) {
        lastGameStatusChangedAt = now;
        return true;
    }
    if (now < lastGameStatusChangedAt + calcRespTime * 1000.0 || now < m.KickoffedAt + 750) return true;
    // Rolled anew in each frame that gets this far, and the first test of the next call uses the
    // new value too. With a range of 0.2 to 0.8 s, a frame 300 ms after the last bar's end passes
    // for rolls below 0.3, one in six.
    calcRespTime = Random::Range(minResponseTime, maxResponseTime);
    return now - lastBlockEndsAt <= calcRespTime * 1000.0;
}

bool QVBotC::Approaches(const MatchData& m, const Ball& ball, float ratio) {
    if (!(Random::Value() > 0.7f)) return false;
    const StadiumData& stad = m.Stad;
    const float a = std::atan2(ball.speed.y, ball.speed.x) * 57.29578f;
    if (!(a > -10)) return false;
    const bool steep = a > 20 && a < 160;
    if (steep && ball.position.y < (stad.MidlineY + stad.Height) / 2) {
        // A fast ball is more likely to be met early: a ratio of 0.8 gives values up to 0.2, of
        // which half pass the limit of 0.1, while a ratio of 0 lets one in ten pass.
        if (yrand == 0) yrand = (1 - ratio) * Random::Value();
        if (yrand > 0.1f) return false;
    } else if (steep) {
        yrand = 0;
    }
    return true;
}

Vec2 QVBotC::LeadPoint(const MatchData& m, const Ball& ball, float speed) const {
    const Vec2 p = ball.position + ball.speed * minResponseTime;
    // At half the top speed and a stadium ratio of 1, e is 125; a handPrecision of 0.1 then allows
    // an error of up to 112.5 in x and half that in y.
    const float e = m.Stad.ratio * 250 * speed / me->BallMaxSpeed;
    const float s1 = Random::Value() > 0.5f ? -1.0f : 1.0f;
    const float dx = Random::Range(0.0f, e * s1 * (1 - handPrecision));
    const float s2 = Random::Value() > 0.5f ? -1.0f : 1.0f;
    const float dy = Random::Range(0.0f, e * s2 * (1 - handPrecision) * 0.5f);
    return p + Vec2{dx, dy};
}

void QVBotC::PlaceBar(MatchData& m, const Ball& ball, Vec2 p, double now) {
    const StadiumData& stad = m.Stad;
    const Vec2 fromTarget = p - target;
    const Vec2 fromBall = p - ball.position;
    const float alpha = std::atan2(fromTarget.y, fromTarget.x);
    const float beta = std::atan2(fromBall.y, fromBall.x);
    const float min = me->BlockMinLength;
    const float max = me->BlockMaxLength;
    const float mid = (min + max) / 2;
    const float length = Random::Value() < likeSpeed ? Random::Range(min, mid) : Random::Range(mid, max);
    // The same mirror rule as in GetBlockAngle, in radians.
    const float angle = (alpha + beta - 3.1415927f) / 2;
    const Vec2 u{std::cos(angle), std::sin(angle)};
    const Vec2 start = p - u * length / 2.0f;
    const Vec2 end = p + u * length / 2.0f;
    const auto inside = [&](Vec2 q) {
        return q.x > blockPosPadding && q.x < stad.Width - blockPosPadding && q.y > stad.MidlineY &&
               q.y < stad.Height - blockPosPadding;
    };
    if (!inside(start) || !inside(end) || m.P2.Block) return;
    const int drawTS = Random::Range(28, 100);
    MatchHelper::Block(m, start, end, LineType::p2block, now, drawTS);
    if (m.P2.Block) lastBlockEndsAt = m.P2.Block->TimeoutAt;
}

MatchData& QVBotC::Update(MatchData& m, double now) {
    if (tutorailActive) return QVBotBase::Update(m, now);
    if (m.Status != GameStatus::inplay || Waits(m, now)) return m;
    // The turn plays on the ball as it saw it, also when its own booster moves it.
    const Ball ball{m.BallPosition, m.BallSpeed};
    const float speed = CollisionMath::GetMagnitude(ball.speed);
    const float ratio = Fraction(speed, m.Stad.BallMinSpeed, me->BallMaxSpeed);
    UseBooster(m, ratio, now);
    if (ball.position.y <= m.Stad.MidlineY || m.P2.Block) {
        yrand = 0;
        return m;
    }
    if (!Approaches(m, ball, ratio)) return m;
    const Vec2 p = LeadPoint(m, ball, speed);
    // PlaceBar reads the target from the member, so it has to be set first.
    target = AimTarget(m);
    PlaceBar(m, ball, p, now);
    return m;
}

}  // namespace qv
