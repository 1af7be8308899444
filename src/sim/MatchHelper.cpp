/*
 * Advances a local match by one frame on the shared match record and judges the outcome: expired
 * bars, remarks, goals and arena events. Update moves the ball first, because the checks after it
 * read the new ball state, the queued actions and the last collision. A goal switches the status
 * to kickoff, and Update then does nothing until the match is in play again. Remarks share one
 * pending slot and one time stamp, so the order in which they are tried is their priority.
 */
#include "sim/MatchHelper.h"

#include "engine/core/Random.h"
#include "frame/QVConstants.h"
#include "sim/GamePhysics.h"
#include "sim/QVBotBase.h"

namespace qv {

namespace C = QVConstants;

namespace {

// Returns the earliest queued action of the kind, or null when there is none. The pointer leads
// into the queue itself, so use it before the queue changes.
const QVFiredAction* FirstQueued(const MatchData& match, FiredAction kind) {
    for (const QVFiredAction& action : match.FiredActions) {
        if (action.Action == kind) return &action;
    }
    return nullptr;
}

// Judges by the first action of the kind alone: if p2's power ball is queued ahead of p1's, asking
// for p1 gives false. The test for empty parameters must come before Side(0).
bool FirstQueuedIsOf(const MatchData& match, FiredAction kind, BlockTypes side) {
    const QVFiredAction* action = FirstQueued(match, kind);
    return action && !action->Params().empty() && action->Side(0) == side;
}

bool LastCollisionWas(const MatchData& match, LineType type) {
    return match.HasLastCollision() && match.LastCollision.LineType == type;
}

// The condition of a remark, with its counters; true when it fires.
bool RemarkHolds(MatchData& match, NarratorAction& remark, double now) {
    // This may swap `remark` for its repeated variant and spends counters and flags, so ask just
    // when a true answer will be used.
    const PlayerData& p1 = match.P1;
    const PlayerData& p2 = match.P2;
    switch (remark) {
        case NarratorAction::ball_to_pole:
            if (!FirstQueued(match, FiredAction::ball_hit_pole) || match.BallPosition.y <= match.Stad.MidlineY ||
                match.BallSpeed.y >= 0) {
                return false;
            }
            // From a count of 0, three remarks use the plain form (0, 1, 2); from the fourth on
            // the count stays at 3 and the repeated form is used.
            if (match.BallToPoleCount <= 2) {
                ++match.BallToPoleCount;
            } else {
                remark = NarratorAction::ball_to_pole_multiple;
            }
            return true;
        case NarratorAction::save_on_line: {
            const StadiumData& stad = match.Stad;
            const bool onLine = p1.Block && (p1.Block->Line->start.y < C::SAVE_ON_LINE_THRESHOLD ||
                                             p1.Block->Line->end.y < C::SAVE_ON_LINE_THRESHOLD);
            // A positive y speed means the ball is moving away from p1's goal line at y 0, and its
            // x must lie strictly between the two wall ends.
            if (!FirstQueuedIsOf(match, FiredAction::ball_hit_block, BlockTypes::p1) || match.BallSpeed.y <= 0 ||
                !onLine || match.BallPosition.x <= stad.Wall3->end.x || match.BallPosition.x >= stad.Wall4->start.x) {
                return false;
            }
            // The old count is compared: 0, 1 and 2 stay plain, 3 switches to the repeated form.
            if (match.SaveOnLineCount++ > 2) remark = NarratorAction::save_on_line_multiple;
            return true;
        }
        case NarratorAction::what_a_rally: {
            // Measured from the last goal, or from the start while there is none. After a goal at
            // 100000 the remark can come once `now` passes 120000, then again after more than
            // 10000 ms.
            const double since = match.GoaledAt == 0 ? match.StartedAt : match.GoaledAt;
            if (now - since <= 20000 || now <= match.WhatARallyUsedAt + 10000) return false;
            match.WhatARallyUsedAt = now;
            return true;
        }
        case NarratorAction::power_ball:
            return FirstQueuedIsOf(match, FiredAction::powerball_activated, BlockTypes::p1);
        case NarratorAction::smart_move:
            return LastCollisionWas(match, LineType::p2cannon) && match.BallStatus() == BallStatus::inteleport;
        case NarratorAction::curved_goal:
            return match.BallRotationSpeed != 0 && LastCollisionWas(match, LineType::p1block);
        case NarratorAction::cannon_goal: return LastCollisionWas(match, LineType::p1cannon);
        case NarratorAction::goal_self: return LastCollisionWas(match, LineType::p2block) && match.CanSelfGoal;
        case NarratorAction::comeback:
            // CountGoal asks after adding the score, so p1 can already lead here while
            // P1HasTrailed still tells of the deficit.
            if (!match.P1HasTrailed || match.ComebackRemarked || p1.Score <= p2.Score) return false;
            match.ComebackRemarked = true;
            return true;
        // The score already includes the new goal: 2:2 means p1 has just drawn level.
        case NarratorAction::last_sec_draw: return p1.Score == p2.Score && match.EndsAt - now < 4000;
        case NarratorAction::last_sec_win: return p1.Score == p2.Score + 1 && match.EndsAt - now < 4000;
        case NarratorAction::goal_rain:
            // Needs a lead of four and also five goals: 4:0 is too few, 5:1 is enough.
            if (match.GoalRainUsed || p1.Score - p2.Score < 4 || p1.Score < 5) return false;
            match.GoalRainUsed = true;
            return true;
        case NarratorAction::move_mid_line:
            return FirstQueuedIsOf(match, FiredAction::field_shrinker_activated, BlockTypes::p1);
        default: return false;
    }
}

}  // namespace

std::function<bool()> MatchHelper::AllIngameTutorialsCompleted;
std::function<bool()> MatchHelper::TutorialKickOffs;

bool MatchHelper::TutorialsDone() {
    // The test for an unset function comes first because calling an empty std::function throws.
    return !AllIngameTutorialsCompleted || AllIngameTutorialsCompleted();
}

MatchData& MatchHelper::Update(MatchData& match, QVBotBase* opponent, float dt, double now) {
    if (match.Status != GameStatus::inplay) return match;
    // Time-outs come before the ball moves, so a bar removed here takes no part in this frame's
    // collisions.
    TimeoutBlocks(match, now);
    TimeoutBoosters(match, now, false);
    GamePhysics::UpdatePosAndCheckCollisions(match, dt, now);
    GamePhysics::UpdateObstacles(match, dt);
    if (!match.IsMulti) {
        if (opponent) opponent->Update(match, now);
        // A remark made here also silences the goal remarks of the same frame, through the
        // one-second gap in CheckNarratorAction.
        for (NarratorAction remark :
             {NarratorAction::ball_to_pole, NarratorAction::save_on_line, NarratorAction::what_a_rally,
              NarratorAction::power_ball, NarratorAction::smart_move}) {
            CheckNarratorAction(match, remark, now);
        }
        DetectGoal(match, opponent, now);
        HandleArenaSpecials(match, now);
    }
    match.UpdatedAt = match.PosUpdatedAt = now;
    return match;
}

MatchData& MatchHelper::TimeoutBlocks(MatchData& match, double now) {
    // A block_freeze of the other side keeps a bar standing past its time. TimeoutAt is not moved
    // here, so an overdue bar goes at the first check that finds no freeze.
    if (match.P1.Block && now > match.P1.Block->TimeoutAt &&
        !match.IsBoosterActive(BoosterTypes::block_freeze, BlockTypes::p2)) {
        match.P1.Block.reset();
    }
    if (match.P2.Block && now > match.P2.Block->TimeoutAt &&
        !match.IsBoosterActive(BoosterTypes::block_freeze, BlockTypes::p1)) {
        match.P2.Block.reset();
    }
    return match;
}

MatchData& MatchHelper::CheckNarratorAction(MatchData& match, NarratorAction remark, double now) {
    // Tested before the condition, so a remark that comes too soon leaves its counters and flags
    // untouched.
    if (match.LastNarActedAt + 1000 > now) return match;
    if (RemarkHolds(match, remark, now)) {
        match.NarAction = remark;
        match.LastNarActedAt = now;
    }
    return match;
}

MatchData& MatchHelper::DetectGoal(MatchData& match, QVBotBase* opponent, double now) {
    if (match.Status == GameStatus::kickoff) return match;
    // p1 defends the edge at y 0 and p2 the one at Height, so crossing an edge scores for the
    // other side. A ball exactly on an edge is still in play.
    if (match.BallPosition.y < 0) {
        CountGoal(match, opponent, BlockTypes::p2, now);
    } else if (match.BallPosition.y > match.Stad.Height) {
        CountGoal(match, opponent, BlockTypes::p1, now);
    } else {
        return match;
    }
    // Must follow CountGoal, which still has to see an active double goal that this call ends.
    return TimeoutBoosters(match, now, true);
}

void MatchHelper::CountGoal(MatchData& match, QVBotBase* opponent, BlockTypes scorer, double now) {
    // With this status DetectGoal returns early, so a ball still beyond the edge is not counted
    // twice.
    match.Status = GameStatus::kickoff;
    match.GoaledAt = now;
    match.AddNewFiredAction(FiredAction::goal);
    match.Player(scorer).Score += match.IsBoosterActive(BoosterTypes::double_goal, scorer) ? 2 : 1;
    match.LastGoal = scorer;
    if (scorer == BlockTypes::p2) {
        if (match.P2.Score > match.P1.Score) match.P1HasTrailed = true;
    } else {
        // The first remark that holds stamps LastNarActedAt with `now`, and the rest then fail the
        // one-second gap.
        for (NarratorAction remark :
             {NarratorAction::curved_goal, NarratorAction::cannon_goal, NarratorAction::goal_self,
              NarratorAction::comeback, NarratorAction::last_sec_draw, NarratorAction::last_sec_win,
              NarratorAction::goal_rain}) {
            CheckNarratorAction(match, remark, now);
        }
        // Taking the lead spends the comeback, remarked or not.
        if (match.P1.Score > match.P2.Score) match.P1HasTrailed = false;
    }
    if (opponent) opponent->Goal(match, scorer, now);
}

MatchData& MatchHelper::HandleArenaSpecials(MatchData& match, double now) {
    if (match.BaseArenaId == 3) {
        UpdateLava(match, BlockTypes::p1, now);
        UpdateLava(match, BlockTypes::p2, now);
    } else if (match.BaseArenaId == 2) {
        UpdateMonster(match, now);
    }
    return match;
}

void MatchHelper::UpdateLava(MatchData& match, BlockTypes crack, double now) {
    const bool first = crack == BlockTypes::p1;
    LavaStatus& status = first ? match.Stad.Lava1Status : match.Stad.Lava2Status;
    double& activatesAt = first ? match.Stad.Lava1ActivatesAt : match.Stad.Lava2ActivatesAt;
    if (status == LavaStatus::deactive && now > activatesAt) {
        match.AddNewFiredAction(FiredAction::lava_activated, {crack});
        status = LavaStatus::active;
    } else if (status == LavaStatus::active && now > activatesAt + C::LAVA_ANIM_TIME) {
        // While the lava is active, activatesAt still holds its start, so the end is measured from
        // there.
        match.AddNewFiredAction(FiredAction::lava_deactivated, {crack});
        status = LavaStatus::deactive;
        // Counts from the end of this phase: ended at 100000, the next one is due between 115000
        // and 120000.
        activatesAt = now + Random::Range(15.0f, 20.0f) * 1000;
    }
}

void MatchHelper::UpdateMonster(MatchData& match, double now) {
    StadiumData& stad = match.Stad;
    // MonsterSwimsAt keeps the start of the swim until it is over; the halfway point and the end
    // are both counted from it.
    if (stad.MonsterStatus == MonsterStatus::not_swimming && now > stad.MonsterSwimsAt) {
        match.AddNewFiredAction(FiredAction::monster_swim);
        stad.MonsterStatus = MonsterStatus::swimming;
    } else if (stad.MonsterStatus == MonsterStatus::swimming &&
               now > stad.MonsterSwimsAt + C::MONSTER_SWIM_TIME * 0.5) {
        const float x1 = Random::Range(190.0f, 700.0f);
        const float y1 = Random::Range(140.0f, 650.0f);
        const float x2 = Random::Range(190.0f, 700.0f);
        const float y2 = Random::Range(925.0f, 1400.0f);
        stad.IcePos = {x1, y1};
        stad.IcePos2 = {x2, y2};
        match.AddNewFiredAction(FiredAction::ice_pos_changed);
        stad.MonsterStatus = MonsterStatus::halfway;
    } else if (stad.MonsterStatus != MonsterStatus::not_swimming && now > stad.MonsterSwimsAt + C::MONSTER_SWIM_TIME) {
        // If one long frame skips past both marks, the halfway branch still runs first and the
        // swim ends on the next call.
        stad.MonsterStatus = MonsterStatus::not_swimming;
        stad.MonsterSwimsAt = now + C::MONSTER_INTERVAL;
    }
}

}  // namespace qv
