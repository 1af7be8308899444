/*
 * Builds the JSON of a match record and the MatchData read from it, so that tests start from known
 * numbers. Player, Segment and Stadium supply the parts, MatchJson joins them, and MakeMatch turns
 * the record into a match seen from the first player. Nothing here prepares GamePhysics; a caller
 * that needs its state has to run Init on the match.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <vector>

#include "model/MatchData.h"

namespace qv::fixture {

/// A player's skill levels as a match record lists them, in the order of the skill types.
inline Json SkillLevels(std::initializer_list<int> levels) {
    static const char* types[] = {"length", "speed", "power", "curve", "time"};
    Json skills = Json::array();
    int type = 0;
    // Levels take their types in order, so {3, 5} means length 3 and speed 5. A sixth level would
    // start again at length.
    for (int level : levels) skills.push_back({{"skill_type", types[type++ % 5]}, {"level", level}});
    return skills;
}

// Start and end point under the keys used for walls and obstacles alike.
inline Json Segment(float sx, float sy, float ex, float ey) {
    return {{"sx", sx}, {"sy", sy}, {"ex", ex}, {"ey", ey}};
}

// The id also serves as nickname. The text "undefined" stands where there is no bar yet and, for a
// human player, no bot settings.
inline Json Player(const char* id, int trophy, const std::vector<int>& boosters, bool bot) {
    Json player = {{"id", id},
                   {"nickname", id},
                   {"trophy", trophy},
                   {"power", 100},
                   {"score", 0},
                   {"block", "undefined"},
                   {"selected_boosters", boosters},
                   {"selected_bar", 1},
                   {"min_block_time", 2000},
                   {"max_block_time", 4000},
                   {"ball_max_speed", 1800},
                   {"block_min_speed", 100},
                   {"block_max_speed", 400},
                   {"block_min_length", 120},
                   {"block_max_length", 300},
                   {"rotation_max", 720},
                   {"rotation_min", 360},
                   {"powerbar_multiplier", 1},
                   {"skill_levels", Json::array()},
                   {"last_matches", Json::array()},
                   {"bot_config", "undefined"}};
    if (bot) {
        // Replaces the "undefined" entry set above with an object, which marks this player as a
        // bot.
        player["bot_config"] = {{"actual_trophy", trophy}, {"can_target", 0.6}, {"draw_speed", 0.5},
                                {"hand_precision", 0.7},   {"like_curve", 0.4}, {"like_speed", 0.5},
                                {"response_time", 0.6}};
    }
    return player;
}

/// The default 884 by 1595 field, with two obstacles on second and third sub-arenas.
inline Json Stadium(int arena) {
    // The goal lines w3 to w6 leave a gap from 263.5 to 620.5 at both ends, 357 wide and centred
    // on x 442. Many expected values in the tests follow from these numbers, so a change here
    // shifts them too.
    Json stad = {{"width", 884},
                 {"height", 1595},
                 {"b_radius", 36},
                 {"start_ball_speed", 400},
                 {"ball_min_speed", 600},
                 {"ball_max_speed", 1500},
                 {"area_max_speed", 3000},
                 {"area_min_speed", 100},
                 {"w1", Segment(0, 0, 0, 1595)},
                 {"w2", Segment(884, 0, 884, 1595)},
                 {"w3", Segment(0, 0, 263.5f, 0)},
                 {"w4", Segment(620.5f, 0, 884, 0)},
                 {"w5", Segment(0, 1595, 263.5f, 1595)},
                 {"w6", Segment(620.5f, 1595, 884, 1595)},
                 {"obstacle_speed", 120},
                 {"obstacle_rot_speed", 45}};
    // Arenas come in groups of three, the first of which has no obstacles: 1, 4 and 7 have none,
    // while 2, 3, 5, 6 and 8 do.
    if ((arena - 1) % 3 != 0) {
        // The second obstacle mirrors the first through the centre of the field: 884 - 330 is 554
        // and 1595 - 560 is 1035.
        stad["obstacles"] = {Segment(150, 560, 330, 560), Segment(554, 1035, 734, 1035)};
    }
    return stad;
}

// The first player is the human "me" with 1000 trophies and the second is the bot, whose trophies
// can be chosen. The match has not started yet.
inline Json MatchJson(int arena, const std::vector<int>& p1Boosters = {}, const std::vector<int>& p2Boosters = {},
                      int p2Trophy = 1000) {
    return {{"h", ""},
            {"p", 0},
            {"m",
             {{"id", "m1"},
              {"arena", arena},
              {"p1", Player("me", 1000, p1Boosters, false)},
              {"p2", Player("bot", p2Trophy, p2Boosters, true)},
              {"stad", Stadium(arena)},
              {"game_status", "not_started"}}}};
}

inline MatchData MakeMatch(int arena, const std::vector<int>& p1Boosters = {}, const std::vector<int>& p2Boosters = {},
                           int p2Trophy = 1000, GroupParams group = {}) {
    // "me" must equal the first player's id in the record, as it names the player whose match this
    // is.
    MatchData match(MatchJson(arena, p1Boosters, p2Boosters, p2Trophy), "me", group);
    match.IsMulti = false;  // as the pre-match answer leaves a local match
    return match;
}

/// Every booster kind the rules know.
inline const std::vector<int> AllBoosters{3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20};

}  // namespace qv::fixture
