/*
 * Decides for a bot on side p2 when to draw a bar, whether it should meet the ball, whether to aim
 * or curve, and where to place it. ShouldDraw and ShouldHit also change state kept between calls
 * (yrand and the run of misses), so an extra call can shift later answers.
 */
#include "sim/QVBotB.h"

#include <cmath>

#include "engine/core/Random.h"

namespace qv {

// Gives 0 while nothing has been hit or when the last hit was an area.
double QVBotB::TimeSinceSpeedChange(const MatchData& m, double now) const {
    const bool counts = m.HasLastCollision() && m.LastCollision.ColType != CollidableType::area;
    return counts ? now - m.LastBallSpeedChangedAt : 0;
}

float QVBotB::ResponseJitter() const {
    return Random::Range(-0.05f, 0.1f);
}

bool QVBotB::ShouldDraw(MatchData& m, const Turn& turn, double now) {
    if (m.Status != GameStatus::inplay || m.BallStatus() != BallStatus::ingame) return false;
    if (OwnBallFreezeRuns(m, now)) return false;
    const StadiumData& stad = m.Stad;
    const Vec2 ball = m.BallPosition;
    // Clearing yrand here gives the next approach into p2's half a fresh draw.
    if (ball.y < stad.MidlineY) {
        yrand = 0;
        return false;
    }
    if (m.P2.Block) return false;
    // Positive angles run toward p2's goal; below -20 degrees the ball is clearly leaving.
    const float a = std::atan2(m.BallSpeed.y, m.BallSpeed.x) * 57.29578f;
    if (a < -20) return false;
    if (now < lastBlockTimeoutAt + turn.rtMs) return false;
    if (tutorailActive) return ball.y >= 0.75f * stad.Height && shouldDraw;
    const bool steep = a > 20 && a < 160;
    const float nearEnd = (stad.MidlineY + stad.Height) / 2;
    if (turn.ratio > 0.5f && steep && ball.y < nearEnd) return false;
    if (steep && ball.y > stad.MidlineY && ball.y < nearEnd) {
        // Drawn once and kept, since a new draw in each frame would soon let the bot through.
        // Ratio 0.2 and a random 0.5 give 0.2: Trophy 3000 (0.15) waits for nearEnd, 5000 (0.25)
        // passes.
        if (yrand == 0) yrand = (1 - turn.ratio) * Random::Value() * 0.5f;
        if (yrand > std::clamp(m.P2.Trophy / 20000.0f, 0.0f, 1.0f)) return false;
    } else if (steep) {
        yrand = 0;
    }
    if (turn.invisible) {
        const LineType last = m.HasLastCollision() ? m.LastCollision.LineType : LineType::none;
        // A bounce off a wall or obstacle gives an invisible ball away for one reaction time.
        const bool sawBounce =
            (last == LineType::wall || last == LineType::obstacle) && now <= m.LastBallSpeedChangedAt + turn.rtMs;
        if (!sawBounce) return false;
    }
    return now > m.BallStatusChangedAt + turn.rtMs && now > lastGameStatusChangedAt + turn.rtMs &&
           now > lastBoosterUsedAt + turn.rtMs;
}

bool QVBotB::ShouldHit(const MatchData& m, const Turn& turn) {
    const double spare = std::max(0.0, turn.timeDiff - turn.rtMs);
    // With rtMs 400 and timeDiff 600, spare is 200 and term 0.025; it stops at 0.05. Testing rtMs
    // first avoids dividing by zero.
    const float term = turn.rtMs <= 0 || spare > turn.rtMs ? 0.05f : static_cast<float>(0.05 * spare / turn.rtMs);
    const float rotRatio = std::abs(m.BallRotationSpeed) / m.Stad.RotationMax;
    const float inner = 0.75f * config->HandPrecision + 0.1f * (1 - turn.ratio) + term + 0.1f * (1 - rotRatio);
    const float blind = turn.invisible ? 0.2f : 1.0f;
    // An inner of 0.6 gives a chance of 0.7, or 0.34 for an invisible ball. Each miss in a row
    // adds 0.1 and a hit resets that.
    const bool hit = Random::Value() < shouldntHitStreak + 0.25f + 0.75f * blind * inner;
    shouldntHitStreak = hit ? 0 : shouldntHitStreak + 0.1f;
    return hit;
}

bool QVBotB::ShouldTarget(float ratio) {
    return Random::Value() < (1 - 0.2f * ratio) * (config->CanTarget * config->HandPrecision);
}

bool QVBotB::ShouldCurve(float ratio) {
    return Random::Value() < (1 - 0.5f * ratio) * config->LikeCurve;
}

QVBotBase::Placement QVBotB::Place(bool hit, float length) {
    if (tutorailActive) return {0.35f, {0, 0}, 100};
    Placement place;
    if (hit && shouldCurve) {
        const int stroke = Random::Range(0, 32);
        place.lead = Random::Range(0.05f, 0.2f);
        place.offset = {Random::Range(-length / 8, length / 8), 0};
        // DrawSpeed 1 gives 16, DrawSpeed 0 up to about 48.
        place.drawTS = 16 + (1 - config->DrawSpeed) * stroke;
    } else if (hit) {
        place.lead = Random::Range(0.15f, 0.4f);
        const float x = Random::Range(-length / 3, length / 3);
        place.offset = {x, Random::Range(-length / 8, length / 8)};
        place.drawTS = 100;
    } else {
        place.lead = Random::Range(0.15f, 0.4f);
        // One sign for both axes shifts the bar diagonally off the ball: with length 200, by 140
        // to 200 in x and 100 to 160 in y.
        const float s = Random::Value() < 0.5f ? 1.0f : -1.0f;
        const float x = Random::Range(0.7f * length, length);
        place.offset = Vec2{x, Random::Range(0.5f * length, 0.8f * length)} * s;
        place.drawTS = 100;
    }
    return place;
}

void QVBotB::Goal(MatchData& m, BlockTypes pt, double now) {
    QVBotBase::Goal(m, pt, now);
    // Set after the base class has handled the goal, so its handling cannot overwrite the
    // tutorial's next act.
    if (tutorailActive) SetNextActForTutorial(true, true, {m.Stad.Width / 2, m.Stad.Height / 4}, 0.6f);
}

}  // namespace qv
