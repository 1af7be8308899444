/*
 * Decides when the bot, playing p2, spends a booster. UseBooster walks p2's slots in order and
 * asks BoosterMomentCame about each usable kind; the first whose moment has come ends the walk,
 * whether or not it is then used. The moment depends on score and elapsed time first, then on the
 * ball, the bars and often a random draw.
 */
#include "sim/QVBotBase.h"

#include "engine/core/Random.h"
#include "sim/MatchHelper.h"

namespace qv {

namespace {

// Guards the cast to BoosterTypes; a slot holding -1 fails here too.
bool IsBoosterKind(int id) {
    return (id >= 3 && id <= 18 && id != 6) || id == 20;
}

bool Between(float value, float low, float high) {
    return value >= low && value <= high;
}

}  // namespace

void QVBotBase::UseBooster(MatchData& m, float ratio, double now) {
    // ResponseTime 0.5 and ratio 0.4 give 0.35 + 0.18 = 0.53.
    const float p = 0.7f * config->ResponseTime + 0.3f * (1 - ratio);
    for (const int slot : m.P2.SelectedBoosters) {
        if (!IsBoosterKind(slot)) continue;
        const auto kind = static_cast<BoosterTypes>(slot);
        if (kind == BoosterTypes::mud || kind == BoosterTypes::smoke) continue;
        if (!BoosterMomentCame(m, kind, p, now)) continue;
        if (Random::Value() > 0.3f) {
            bool used = false;
            MatchHelper::UseBooster(m, slot, BlockTypes::p2, used);
            lastBoosterUsedAt = now;
        }
        // Leaving at once also means the loop does not go on over slots that the call may have
        // changed.
        return;
    }
}

bool QVBotBase::BoosterMomentCame(const MatchData& m, BoosterTypes kind, float p, double now) {
    const int p1Score = m.P1.Score;
    const int p2Score = m.P2.Score;
    // The bot holds boosters back while it leads; for double_goal it must be behind, as level is
    // not enough.
    if (kind == BoosterTypes::double_goal ? p1Score <= p2Score : p1Score < p2Score) return false;
    if (!(now - m.StartedAt > BoosterUseTime(kind) * 1000.0)) return false;

    const StadiumData& stad = m.Stad;
    const float w = stad.Width;
    const float h = stad.Height;
    const float g = stad.GoalWidth;
    const float l = (w - g) / 2;
    const float r = w - l;
    const float x = m.BallPosition.x;
    const float y = m.BallPosition.y;
    const float vx = m.BallSpeed.x;
    const float vy = m.BallSpeed.y;
    // Straight-line estimates, without wall bounces, of x at p2's and p1's goal line: from (400,
    // 1200) at speed (100, 200) with h 1600, xUp is 600. They mean nothing at vy 0, so the cases
    // test the sign of vy before using them.
    const float xUp = x + (h - y) / vy * vx;
    const float xDown = x + (0 - y) / vy * vx;
    const auto chance = [p] { return Random::Value() < p; };
    const auto playerPowerEnding = [&] { return m.PowerBallType == BlockTypes::p1 && m.PowerBallEndsAt - now < 6000; };
    switch (kind) {
        case BoosterTypes::goal_shrink:
            // Waits for a ball bound for the outer quarters of p2's goal: with a goal from 300 to
            // 600, that is 300 to 375 or 525 to 600.
            return !m.P2.Block && y > 0.7f * h && vy > 0 &&
                   (Between(xUp, l, l + g / 4) || Between(xUp, r - g / 4, r)) && chance();
        case BoosterTypes::goal_enlarge:
            // Here the ball would miss p1's goal by no more than a quarter of its width.
            return !m.P1.Block && y < 0.3f * h && vy < 0 &&
                   ((xDown >= l - g / 4 && xDown < l) || (xDown > r && xDown <= r + g / 4)) && chance();
        case BoosterTypes::double_goal:
            if ((m.PowerBallType == BlockTypes::p2 && m.PowerBallEndsAt - now > 3000) || m.EndsAt - now < 10000) {
                return true;
            }
            return !m.P1.Block && y < 0.3f * h && vy < 0 && Between(xDown, l, r) && chance();
        case BoosterTypes::invisibility: return !m.P1.Block && y > 0.5f * h && vy < 0;
        case BoosterTypes::silence:
            return std::any_of(m.P1.SelectedBoosters.begin(), m.P1.SelectedBoosters.end(),
                               [](int id) { return id != -1; }) &&
                   m.EndsAt - now < 20000;
        case BoosterTypes::teleport:
        case BoosterTypes::shield: return !m.P2.Block && y > 0.7f * h && vy > 0 && Between(xUp, l, r) && chance();
        case BoosterTypes::ball_freeze:
            if (playerPowerEnding() && y > 0.5f * h && vy > 0) return true;
            return !m.P2.Block && y > 0.8f * h && vy > 0 && chance();
        case BoosterTypes::block_freeze: {
            if (!m.P1.Block || !(y > 0.4f * h) || !(vy > 0)) return false;
            // The freeze stops TimeoutBlocks from removing p1's bar, and Block refuses p1 a second
            // one, so a bar far to one side is worth holding there.
            const float middle = (m.P1.Block->Line->start.x + m.P1.Block->Line->end.x) / 2;
            return middle < 0.3f * w || middle > 0.7f * w;
        }
        case BoosterTypes::power_extinguisher: return playerPowerEnding() && y > 0.6f * h && vy > 0;
        case BoosterTypes::aim:
            // The chance is about 0.8 while p2's cannon is active and 0.5 otherwise.
            return Random::Value() > (m.IsBoosterActive(BoosterTypes::cannon, BlockTypes::p2) ? 0.2f : 0.5f);
        default: return true;
    }
}

}  // namespace qv
