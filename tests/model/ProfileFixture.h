/*
 * Provides the shared starting state for profile tests: a catalogue of arenas, items and skill
 * levels, a context that points at them, and a profile read through that context. The members are
 * initialised from top to bottom and each relies on those above it, so their order must stay as it
 * is.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "model/ArenasData.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/ReadContext.h"
#include "model/SkillLevelsData.h"

namespace qv {

/// A small catalogue and a profile read against it, with the server's clock 30 s behind the device's.
struct ProfileFixture {
    // With 150 trophies, arenas 1 and 2 are unlocked and arena 3, at 400, is not. With 500 coins
    // the bet of 200 in arena 2 can be paid.
    ArenasData arenas{Json::parse(R"({"d": {"v": 1, "arenas": [
        {"id": 1, "bet": 50, "unlock_trophy": 0, "unlock_items": [1, 2]},
        {"id": 2, "bet": 200, "unlock_trophy": 100, "unlock_items": [5]},
        {"id": 3, "bet": 1000, "unlock_trophy": 400, "unlock_items": [6]}]}})")};
    // Bar 23 takes percentages of three skills, and bar 24 all of time, a skill that has no row in
    // the skill levels below.
    QVAllItemsData items{Json::parse(R"({"d": {"v": 1, "items": [
        {"id": 1, "type": "bar_skin"},
        {"id": 3, "type": "booster", "rarity": "epic"},
        {"id": 23, "type": "bar_skin", "skill_effects": {"speed": 10, "curve": 20, "power": 50}},
        {"id": 24, "type": "bar_skin", "skill_effects": {"time": 100}}]}})")};
    // Speed has a row for level 0 with value 0, while curve at level 0 and the other skills have
    // none. Tests use both cases.
    SkillLevelsData skillLevels{Json::parse(R"({"d": {"v": 1, "skill_levels": [
        {"skill_type": "speed", "level": 2, "value": 50},
        {"skill_type": "curve", "level": 1, "value": 30},
        {"skill_type": "speed", "level": 0, "value": 0}]}})")};
    // The context holds plain addresses of the three members above, so it may only be used while
    // this fixture lives. The -30 is added to times that are read: 500 becomes 470.
    ReadContext context{-30, &arenas, &items, &skillLevels};

    // Returns a fresh value on each call, so a test can alter its copy freely. Some entries are
    // irregular on purpose: item 5 is listed twice, item 9 has count 0, a booster slot is empty
    // with -1, and skills and campaigns are out of order.
    static Json ProfileJson() {
        return Json::parse(R"({
            "uid": "u1", "nickname": "Nova", "trophy": 150, "league": 2, "best_trophy": 180, "total_match": 4,
            "total_won": 2, "booster_slot_count": 3, "stone_slot_count": 1, "coin": 500, "gem": 30,
            "selected_bar": 23, "skill_points": 7, "power": 90,
            "level": {"xp": 120, "level": 3, "xp_next": 200, "xp_comp": 20},
            "shop_level": {"xp": 1, "level": 1, "xp_next": 0, "xp_comp": 1},
            "ann_count": 2, "nickname_changed_at": 500,
            "selected_boosters": [5, -1, 9], "stone_slots": [40],
            "skill_levels": [{"skill_type": "time", "level": 0}, {"skill_type": "speed", "level": 2, "total_sp": 4},
                             {"skill_type": "length", "level": 0}, {"skill_type": "curve", "level": 1},
                             {"skill_type": "power", "level": 0}],
            "inventory": [{"item_id": 5, "count": 2}, {"item_id": 9, "count": 0}, {"item_id": 5, "count": 1}],
            "daily_bonus": {"can_claim": true, "streak": 3}, "free_gift_avaliable": true,
            "campaigns": [{"product_id": "c1", "ends_at": 100, "offer": true}, {"product_id": "c2", "ends_at": 300}],
            "video_promo": "undefined",
            "missions": {"expires_at": 500, "data": [
                {"mid": 1, "type": "goal", "base_type": "standart", "completed": 2, "target": 3, "claimed": false,
                 "title": "score goals", "desc": "Score {0}", "rarity": "common",
                 "rewards": [{"type": "coin", "amount": 50}]},
                {"mid": 2, "type": "goal_in_a_game", "completed": 1, "target": 5, "rewards": []},
                {"mid": 23, "type": "win_match", "base_type": "rare", "completed": 5, "target": 5, "claimed": true,
                 "rewards": [{"type": "gem", "amount": 3}]}]},
            "social_logins": [{"platform": "gp", "pid": "g1"}],
            "test_group": "b"})");
    }

    QVProfile profile{ProfileJson(), context};
};

}  // namespace qv
