/*
 * Defines the states, sides, boosters and narrator events of a match as scoped enumerations, each
 * paired with a Boost description through which code can go over its enumerators and their names.
 * The numbers are written out, so an enumerator inserted in the middle doesn't shift the others.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace qv {

// The numbers give no order of progress: `paused` and `kickoff` lie above `ended`, so a test such
// as `>= ended` would catch them as well.
enum class GameStatus { not_started = 0, inplay = 1, ended = 2, paused = 3, kickoff = 4 };
// The description repeats the enumerators by hand. One added to the enumeration alone compiles,
// but code that goes through the description won't find it; the same holds for the other pairs
// below.
BOOST_DESCRIBE_ENUM(GameStatus, not_started, inplay, ended, paused, kickoff)

enum class BallStatus { ingame = 0, incannon = 1, inteleport = 2 };
BOOST_DESCRIBE_ENUM(BallStatus, ingame, incannon, inteleport)

enum class BallAreaStatus { outside = 0, inside = 1 };
BOOST_DESCRIBE_ENUM(BallAreaStatus, outside, inside)

/// A side of the match; `p1ghost` is the first player's preview bar, for views only.
enum class BlockTypes { none = 0, p1 = 1, p2 = 2, p1ghost = 3 };
// `p1ghost` is described too, so a loop over the described sides meets it beside the two real
// ones.
BOOST_DESCRIBE_ENUM(BlockTypes, none, p1, p2, p1ghost)

/// The values are the boosters' catalogue item ids.
enum class BoosterTypes {
    // The ids leave out 6 and 19, so they can't serve as a dense index. There is no enumerator for
    // 0 either, so a zero-initialised value names no booster.
    cannon = 3,
    extra_time = 4,
    field_shrinker = 5,
    goal_shrink = 7,
    goal_enlarge = 8,
    double_goal = 9,
    invisibility = 10,
    silence = 11,
    teleport = 12,
    ball_freeze = 13,
    block_freeze = 14,
    power_extinguisher = 15,
    mud = 16,
    shield = 17,
    smoke = 18,
    aim = 20,
};
BOOST_DESCRIBE_ENUM(BoosterTypes, cannon, extra_time, field_shrinker, goal_shrink, goal_enlarge, double_goal,
                    invisibility, silence, teleport, ball_freeze, block_freeze, power_extinguisher, mud, shield, smoke,
                    aim)

enum class NarratorAction {
    none = 0,
    what_a_rally = 1,
    curved_goal = 2,
    comeback = 3,
    save_on_line = 4,
    save_on_line_multiple = 5,
    cannon_goal = 6,
    last_sec_draw = 7,
    last_sec_win = 8,
    move_mid_line = 9,
    ball_to_pole = 10,
    ball_to_pole_multiple = 11,
    goal_self = 12,
    power_ball = 13,
    goal_rain = 14,
    smart_move = 15,
};
BOOST_DESCRIBE_ENUM(NarratorAction, none, what_a_rally, curved_goal, comeback, save_on_line, save_on_line_multiple,
                    cannon_goal, last_sec_draw, last_sec_win, move_mid_line, ball_to_pole, ball_to_pole_multiple,
                    goal_self, power_ball, goal_rain, smart_move)

enum class MonsterStatus { not_swimming = 0, swimming = 1, halfway = 2 };
BOOST_DESCRIBE_ENUM(MonsterStatus, not_swimming, swimming, halfway)

enum class LavaStatus { deactive = 0, active = 1 };
BOOST_DESCRIBE_ENUM(LavaStatus, deactive, active)

}  // namespace qv
