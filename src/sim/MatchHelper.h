#pragma once

#include <functional>

#include "model/MatchData.h"

namespace qv {

class QVBotBase;

/// The rule book of a local match. Every rule works on the one match record in place and returns it; times are epoch
/// milliseconds of the device clock, frame times seconds.
class MatchHelper {
public:
    /// Whether the match is the player's: every in-match tutorial step that teaches is done (the tutorial answers
    /// it). Unset means done.
    static std::function<bool()> AllIngameTutorialsCompleted;
    static bool TutorialsDone();
    /// Whether the ball still starts at the tutorial's angles: until the tutorial's very last in-match step is done,
    /// also in the free play before it. Unset, it does while the match is in tutorial mode.
    static std::function<bool()> TutorialKickOffs;

    /// One frame of play: time-outs, the ball, the obstacles, the opponent, narrator remarks, goals and the arena's
    /// features. Nothing happens unless the match is in play. `opponent` may be null in a two-player match.
    static MatchData& Update(MatchData& match, QVBotBase* opponent, float dt, double now);
    static MatchData& TimeoutBlocks(MatchData& match, double now);
    /// Sets `remark` as the pending remark when its condition holds and none was made in the last second.
    static MatchData& CheckNarratorAction(MatchData& match, NarratorAction remark, double now);
    static MatchData& DetectGoal(MatchData& match, QVBotBase* opponent, double now);
    static MatchData& HandleArenaSpecials(MatchData& match, double now);

    static MatchData& StartMatch(MatchData& match, QVBotBase* opponent, double now);
    /// Play resumes after a goal; the pause since the goal counts neither as playing nor as booster time.
    static MatchData& KickOff(MatchData& match, QVBotBase* opponent);
    /// Turns a stroke from `start` to `end` into the side's bar (`p1block` or `p2block`), clipped to the side's half
    /// and to its length limits. Nothing happens when it cannot become a bar; the side's `Block` tells.
    static MatchData& Block(MatchData& match, Vec2 start, Vec2 end, LineType barType, double now, double strokeMs);
    static Vec2 GetBallFirstSpeed(MatchData& match);

    /// Applies booster `id` for `side`; `used` tells whether it was taken (a refused booster stays in its slot).
    static MatchData& UseBooster(MatchData& match, int id, BlockTypes side, bool& used);
    static void BoosterTypeToFiredAction(MatchData& match, BlockTypes side, int id);
    /// Ends the boosters whose time is up; a goal also ends every double goal and invisibility.
    static MatchData& TimeoutBoosters(MatchData& match, double now, bool isGoal);

private:
    static void CountGoal(MatchData& match, QVBotBase* opponent, BlockTypes scorer, double now);
    static void UpdateLava(MatchData& match, BlockTypes crack, double now);
    static void UpdateMonster(MatchData& match, double now);
    static void SetGoalGap(MatchData& match, BlockTypes owner, float width);
    static void EndBooster(MatchData& match, const ActiveBoosterData& booster);
};

}  // namespace qv
