/*
 * Starts and ends the boosters of both sides. UseBooster checks whether a booster may be used,
 * applies its effect to the match or to GamePhysics, and lists those that last in ActiveBoosters.
 * TimeoutBoosters later goes through that list, fires the ending event and has EndBooster undo
 * what was changed. The cannon has no time limit here; its entry is used up shot by shot when
 * GamePhysics captures the ball. Times are in epoch milliseconds, so the caller of TimeoutBoosters
 * must pass the same clock.
 */
#include "sim/MatchHelper.h"

#include "frame/QVConstants.h"
#include "sim/GamePhysics.h"

namespace qv {

namespace C = QVConstants;

namespace {

BlockTypes OtherSide(BlockTypes side) {
    return side == BlockTypes::p1 ? BlockTypes::p2 : BlockTypes::p1;
}

// An id without a case here gives none. The power extinguisher is one of these, as UseBooster
// fires a separate event for it.
FiredAction UseEvent(int id) {
    switch (static_cast<BoosterTypes>(id)) {
        case BoosterTypes::cannon: return FiredAction::cannon_activated;
        case BoosterTypes::extra_time: return FiredAction::extra_time_activated;
        case BoosterTypes::field_shrinker: return FiredAction::field_shrinker_activated;
        case BoosterTypes::goal_shrink: return FiredAction::goal_shrink_activated;
        case BoosterTypes::goal_enlarge: return FiredAction::goal_enlarge_activated;
        case BoosterTypes::double_goal: return FiredAction::double_goal_activated;
        case BoosterTypes::invisibility: return FiredAction::invisibility_activated;
        case BoosterTypes::silence: return FiredAction::silence_activated;
        case BoosterTypes::teleport: return FiredAction::teleport_activated;
        case BoosterTypes::ball_freeze: return FiredAction::ball_freeze_activated;
        case BoosterTypes::block_freeze: return FiredAction::block_freeze_activated;
        case BoosterTypes::mud: return FiredAction::mud_activated;
        case BoosterTypes::shield: return FiredAction::shield_activated;
        case BoosterTypes::smoke: return FiredAction::smoke_activated;
        case BoosterTypes::aim: return FiredAction::aim_activated;
        default: return FiredAction::none;
    }
}

struct Ending {
    int durationMs;
    FiredAction event;
    // When set, a goal ends the booster early, even if its time has not run out.
    bool endsWithGoal;
};

// Boosters that run for a time; the others end at once, after their uses, or never.
std::optional<Ending> EndingOf(BoosterTypes type) {
    switch (type) {
        case BoosterTypes::double_goal:
            return Ending{C::BOOSTER_DOUBLE_GOAL_TIME, FiredAction::double_goal_deactivated, true};
        case BoosterTypes::invisibility:
            return Ending{C::BOOSTER_INVISIBILITY_TIME, FiredAction::invisibility_deactivated, true};
        case BoosterTypes::field_shrinker:
            return Ending{C::BOOSTER_FIELD_SHRINKER_TIME, FiredAction::field_shrinker_deactivated, false};
        case BoosterTypes::goal_shrink:
            return Ending{C::BOOSTER_GOAL_SHRINK_TIME, FiredAction::goal_shrink_deactivated, false};
        case BoosterTypes::goal_enlarge:
            return Ending{C::BOOSTER_GOAL_ENLARGE_TIME, FiredAction::goal_enlarge_deactivated, false};
        case BoosterTypes::silence: return Ending{C::BOOSTER_SILENCE_TIME, FiredAction::silence_deactivated, false};
        case BoosterTypes::ball_freeze: return Ending{C::BALL_FREEZE_TIME, FiredAction::ball_freeze_deactivated, false};
        case BoosterTypes::block_freeze:
            return Ending{C::BLOCK_FREEZE_TIME, FiredAction::block_freeze_deactivated, false};
        case BoosterTypes::mud: return Ending{C::BOOSTER_MUD_TIME, FiredAction::mud_deactivated, false};
        case BoosterTypes::shield: return Ending{C::BOOSTER_SHIELD_TIME, FiredAction::shield_deactivated, false};
        case BoosterTypes::smoke: return Ending{C::BOOSTER_SMOKE_TIME, FiredAction::smoke_deactivated, false};
        case BoosterTypes::aim: return Ending{C::BOOSTER_AIM_TIME, FiredAction::aim_deactivated, false};
        default: return std::nullopt;
    }
}

// Taken from a default StadiumData and built once. This is the width to which a goal returns after
// a shrink or enlarge booster.
float DefaultGoalWidth() {
    static const float width = StadiumData().GoalWidth;
    return width;
}

}  // namespace

void MatchHelper::BoosterTypeToFiredAction(MatchData& match, BlockTypes side, int id) {
    match.AddNewFiredAction(UseEvent(id), {side});
}

// Centres a gap of the given width in the owner's goal line: with a field 600 wide and a gap of
// 120, c is 240 and the gap runs from 240 to 360. Stad.GoalWidth itself is not changed, so a
// second booster scales the normal width again and not the altered one.
void MatchHelper::SetGoalGap(MatchData& match, BlockTypes owner, float width) {
    StadiumData& stad = match.Stad;
    const float c = (stad.Width - width) * 0.5f;
    if (owner == BlockTypes::p1) {
        stad.Wall3->end = {c, 0};
        stad.Wall4->start = {stad.Width - c, 0};
    } else {
        stad.Wall5->end = {c, stad.Height};
        stad.Wall6->start = {stad.Width - c, stad.Height};
    }
    // Has to come after the wall ends have moved, so that a running shield is fitted to the new
    // gap.
    GamePhysics::ResizeShield(match, owner);
}

MatchData& MatchHelper::UseBooster(MatchData& match, int id, BlockTypes side, bool& used) {
    used = false;
    const BlockTypes other = OtherSide(side);
    // Silence used by the opponent blocks this side. The call then leaves the match unchanged and
    // reports used as false.
    if (match.IsBoosterActive(BoosterTypes::silence, other) || match.Status != GameStatus::inplay) return match;
    used = true;
    BoosterTypeToFiredAction(match, side, id);
    const auto type = static_cast<BoosterTypes>(id);
    const ActiveBoosterData booster(side, type, C::GetEpochTimeMS());
    StadiumData& stad = match.Stad;
    // Stays true for boosters that must be remembered after this call. Those that do all their
    // work at once clear it and so never reach the timeout loop.
    bool listed = true;
    switch (type) {
        case BoosterTypes::extra_time:
            match.EndsAt += C::BOOSTER_EXTRA_TIME;
            listed = false;
            break;
        case BoosterTypes::field_shrinker:
            // The midline moves away from the user's own goal line: with a height of 800 it goes
            // to 600 for p1, whose goal is at y = 0, and to 200 for p2.
            stad.MidlineY = side == BlockTypes::p1 ? stad.Height * 3 * 0.25f : stad.Height * 0.25f;
            break;
        // Shrinking acts on the user's own goal and enlarging on the opponent's: a width of 120
        // becomes 80 or 180.
        case BoosterTypes::goal_shrink: SetGoalGap(match, side, stad.GoalWidth * 2 / 3); break;
        case BoosterTypes::goal_enlarge: SetGoalGap(match, other, stad.GoalWidth * 1.5f); break;
        case BoosterTypes::teleport:
            match.SetBallStatus(BallStatus::inteleport);
            // Position and speed are both mirrored through the centre of the field. In a field of
            // 600 by 800 a ball at (100, 200) goes to (500, 600) and flies the opposite way, after
            // Step has waited for the animation to end.
            match.BallSpeed = -match.BallSpeed;
            match.BallPosition = Vec2{stad.Width, stad.Height} - match.BallPosition;
            match.CanSelfGoal = false;
            listed = false;
            break;
        case BoosterTypes::block_freeze:
            // There is no bar to freeze, so the use is refused. Returning here skips the
            // bookkeeping below, and the booster stays in its slot.
            if (!match.Player(other).Block) {
                used = false;
                return match;
            }
            break;
        case BoosterTypes::power_extinguisher:
            // Works only against a power ball that belongs to the opponent; without one the
            // booster is kept.
            if (match.PowerBallType != other) {
                used = false;
                return match;
            }
            match.AddNewFiredAction(FiredAction::powerball_deactivated_by_extinguisher, {other});
            match.PowerBallType = BlockTypes::none;
            listed = false;
            break;
        case BoosterTypes::mud: GamePhysics::ActivateMud(side); break;
        case BoosterTypes::shield: GamePhysics::SetShield(match, side); break;
        case BoosterTypes::aim:
            if (side == BlockTypes::p1) {
                // The middle of the opponent's goal, two ball radii behind the line, so that a
                // shot curving to this point crosses the line first. AimGoal reads it when the
                // cannon fires.
                stad.P1AimLocation = {stad.Width * 0.5f, stad.Height + 2 * stad.BallRadius};
            } else {
                stad.P2AimLocation = {stad.Width * 0.5f, -2 * stad.BallRadius};
            }
            break;
        default: break;
    }
    if (listed) match.ActiveBoosters.push_back(booster);
    if (type == BoosterTypes::field_shrinker && side == BlockTypes::p1) {
        CheckNarratorAction(match, NarratorAction::move_mid_line, booster.UsedAt);
    }
    PlayerData& user = match.Player(side);
    user.UsedBoosters.push_back(id);
    // Clears every slot that holds this id, not just the first one.
    for (int& slot : user.SelectedBoosters) {
        if (slot == id) slot = -1;
    }
    return match;
}

void MatchHelper::EndBooster(MatchData& match, const ActiveBoosterData& booster) {
    switch (booster.BT) {
        case BoosterTypes::field_shrinker: match.Stad.MidlineY = match.Stad.Height * 0.5f; break;
        case BoosterTypes::goal_shrink: SetGoalGap(match, booster.PT, DefaultGoalWidth()); break;
        // The entry names the user, but the enlarged goal was the opponent's, so the side has to
        // be swapped again.
        case BoosterTypes::goal_enlarge: SetGoalGap(match, OtherSide(booster.PT), DefaultGoalWidth()); break;
        case BoosterTypes::mud: GamePhysics::DeactivateMud(booster.PT); break;
        case BoosterTypes::shield: GamePhysics::TimeoutShield(booster.PT); break;
        default: break;
    }
}

MatchData& MatchHelper::TimeoutBoosters(MatchData& match, double now, bool isGoal) {
    auto& boosters = match.ActiveBoosters;
    for (size_t i = 0; i < boosters.size();) {
        const std::optional<Ending> ending = EndingOf(boosters[i].BT);
        const double endsAt = ending ? boosters[i].UsedAt + ending->durationMs : 0;
        // The end time itself still counts as running: used at 10000 with a duration of 5000, a
        // booster ends at 15001 and not at 15000.
        const bool ends = ending && (ending->endsWithGoal ? endsAt < now || isGoal : now > endsAt);
        if (!ends) {
            ++i;
            continue;
        }
        // A copy, because erasing shifts the later entries into this place. For the same reason i
        // isn't advanced after an erase; the next entry would be skipped otherwise.
        const ActiveBoosterData booster = boosters[i];
        match.AddNewFiredAction(ending->event, {booster.PT});
        EndBooster(match, booster);
        boosters.erase(boosters.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return match;
}

}  // namespace qv
