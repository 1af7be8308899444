/*
 * Takes a match from its start to its reported result. PreMatch charges the bet, records the match
 * on the player and answers with both sides and the stadium; UseBooster spends items while that
 * match is open; PostMatch accepts one report for it, pays out and closes it. The opponent is
 * built as a temporary Player and passed through MatchPlayer, so both sides have the same shape.
 * The recorded match links the three commands: its id, arena and bet decide what the report is
 * worth.
 */
#include "server/Game.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "server/Crypto.h"
#include "server/GameContext.h"

namespace qv::server {
namespace {

// Reads a [low, high] pair: t = 0 gives low and t = 1 gives high, so [10, 20] at 0.3 gives 13. A
// descending pair works too.
double Lerp(const Json& range, double t) {
    const double low = range.at(0);
    const double high = range.at(1);
    return low + (high - low) * t;
}

Json Segment(double sx, double sy, double ex, double ey) {
    return {{"sx", sx}, {"sy", sy}, {"ex", ex}, {"ey", ey}};
}

// Result codes of "last_matches".
constexpr int Draw = 0;
// These values are kept in the player's history and sent out unchanged, so renumbering them would
// change the meaning of results already stored.
constexpr int Win = 1;
constexpr int Loss = 2;

}  // namespace

// Turns skill levels into the numbers the match uses, each skill driving one or more keys. Levels
// are held to 0 to 10 and a missing skill counts as 0. Level 7 on a range of [100, 200] gives t =
// 0.7 and so 170.
Json Game::SkillNumbers(const std::map<std::string, int>& levels) const {
    Json numbers = Json::object();
    for (const auto& [skill, keys] : catalogue.Rules()["skills"].items()) {
        const auto level = levels.find(skill);
        const double t = std::clamp(level == levels.end() ? 0 : level->second, 0, 10) / 10.0;
        for (const auto& [key, range] : keys.items()) numbers[key] = Lerp(range, t);
    }
    return numbers;
}

// Describes one side of a match. It walks SkillOrder rather than the player's own list, so each
// skill appears in a fixed order, at level 0 if the player lacks it. Boosters are passed in
// because the caller may have blanked or drawn them.
Json Game::MatchPlayer(const Player& player, const std::vector<int>& boosters) const {
    std::map<std::string, int> levels;
    Json skills = Json::array();
    for (const char* type : SkillOrder) {
        const auto held = std::find_if(player.skills.begin(), player.skills.end(),
                                       [&](const SkillState& skill) { return skill.type == type; });
        const int level = held == player.skills.end() ? 0 : held->level;
        levels[type] = level;
        skills.push_back({{"skill_type", type},
                          {"level", level},
                          {"is_stone", false},
                          {"total_sp", held == player.skills.end() ? 0 : held->totalSp}});
    }
    Json side = {{"id", player.uid},
                 {"nickname", player.nickname},
                 {"trophy", player.trophy},
                 {"power", Power(player)},
                 {"score", 0},
                 {"block", "undefined"},
                 {"selected_boosters", boosters},
                 {"selected_bar", player.selectedBar}};
    // Merged into the same object, so a skill key named like one of the fields above would replace
    // that field.
    side.update(SkillNumbers(levels));
    side["bot_config"] = "undefined";
    side["skill_levels"] = skills;
    side["last_matches"] = player.lastMatches;
    return side;
}

// Makes an opponent near the player's trophies. Its skills and behaviour follow its own rolled
// trophies, while its boosters and skin come from what the arena's threshold unlocks.
Json Game::BotPlayer(const Player& player, int arena) {
    const Json& bot = catalogue.Rules()["bot"];
    const Json& names = catalogue.Rules()["names"];
    const int spread = bot.value("trophy_spread", 0);
    Player opponent;
    opponent.uid = "bot_" + Crypto::RandomToken(12);
    opponent.nickname = names.at(static_cast<size_t>(Roll(0, static_cast<int>(names.size()) - 1)));
    opponent.trophy = std::max(0, player.trophy + Roll(-spread, spread));
    // Places the opponent on a scale from beginner to top. With a top of 3000, 1500 trophies give
    // t = 0.5, so each skill is level 5 plus or minus 1.
    const double t = std::clamp(opponent.trophy / bot.value("top_trophy", 3000.0), 0.0, 1.0);
    for (const char* type : SkillOrder)
        opponent.skills.push_back({type, std::clamp(static_cast<int>(std::lround(t * 10)) + Roll(-1, 1), 0, 10), 0});
    // A newcomer's first matches carry the tutorial: a calm opponent without boosters, whose skills stay at the
    // bottom, so that the scripted match is not thrown and the newcomer ends it ahead.
    const bool newcomer = player.totalMatch <= bot.value("newcomer_matches", 0);
    // PreMatch has already counted the current match, so the first one arrives here as 1; a
    // newcomer limit of 3 covers matches 1 to 3, and the default of 0 covers none.
    if (newcomer)
        for (SkillState& skill : opponent.skills) skill.level = 0;
    const Json* place = catalogue.Arena(arena);
    std::vector<int> boosters;
    std::vector<int> skins;
    for (int id : catalogue.UnlockedItems(place ? place->value("unlock_trophy", 0) : 0)) {
        const Json* item = catalogue.Item(id);
        if (item && (*item)["type"] == "booster") boosters.push_back(id);
        if (item && (*item)["type"] == "bar_skin") skins.push_back(id);
    }
    // Shuffling and then cutting the list draws boosters without repeats. The size is capped by
    // what is available, so the resize never pads the list with zeros.
    std::shuffle(boosters.begin(), boosters.end(), random);
    boosters.resize(newcomer ? 0 : std::min(boosters.size(), static_cast<size_t>(bot.value("booster_count", 2))));
    opponent.selectedBar = skins.empty() ? 1 : skins[static_cast<size_t>(Roll(0, static_cast<int>(skins.size()) - 1))];
    Json side = MatchPlayer(opponent, boosters);
    Json config = {{"actual_trophy", opponent.trophy}};
    // Every key under "beginner" needs a partner under "top". The newcomer values are written
    // afterwards so that they win over the blended ones.
    for (const auto& [key, low] : bot["beginner"].items()) config[key] = Lerp(Json::array({low, bot["top"][key]}), t);
    if (newcomer && bot.contains("newcomer"))
        for (const auto& [key, value] : bot["newcomer"].items()) config[key] = value;
    side["bot_config"] = config;
    return side;
}

// Lays out the walls: w1 and w2 run the full height, while w3 to w6 are the pieces on either side
// of the two goals. With a width of 100 and a goal of 40, the post is at 30, leaving walls from 0
// to 30 and from 70 to 100.
Json Game::Stadium(int arena) const {
    const Json& rules = catalogue.Rules()["stadium"];
    const double width = rules["width"];
    const double height = rules["height"];
    const double post = (width - rules["goal_width"].get<double>()) / 2;
    Json stadium = Json::object();
    for (const char* key : {"width", "height", "b_radius", "start_ball_speed", "ball_min_speed", "ball_max_speed",
                            "area_max_speed", "area_min_speed", "obstacle_speed", "obstacle_rot_speed"})
        stadium[key] = rules[key];
    stadium["w1"] = Segment(0, 0, 0, height);
    stadium["w2"] = Segment(width, 0, width, height);
    stadium["w3"] = Segment(0, 0, post, 0);
    stadium["w4"] = Segment(width - post, 0, width, 0);
    stadium["w5"] = Segment(0, height, post, height);
    stadium["w6"] = Segment(width - post, height, width, height);
    // Arenas repeat in threes: 1, 2, 3 map to themselves and 4 starts again at 1. Only the listed
    // places in that cycle get obstacles.
    const int sub = (arena - 1) % 3 + 1;
    const Json& with = rules["obstacle_sub_arenas"];
    stadium["obstacles"] = std::find(with.begin(), with.end(), sub) != with.end() ? rules["obstacles"] : Json::array();
    return stadium;
}

// All refusals come before the first change, so a failed start costs the player nothing.
Reply Game::PreMatch(Context& c) {
    const int arenaId = c.Int("arena");
    const Json* arena = catalogue.Arena(arenaId);
    if (!arena) return c.Fail("not_found");
    // Tested against the best trophies ever reached, so an arena once opened stays open after
    // losses.
    if (c.player.bestTrophy < arena->value("unlock_trophy", 0.0)) return c.Fail("arena_locked");
    const int bet = arena->value("bet", 0);
    if (c.player.coin < bet) return c.Fail("not_enough_coin");
    c.player.coin -= bet;
    c.player.totalMatch += 1;
    // A match not reported is lost with its fee; the new one takes its place.
    c.player.match = {fmt::format("{}-{}-{}", c.player.uid, ++c.player.matchCount, Crypto::RandomToken(8)), arenaId,
                      bet, Now()};
    // Works on a copy: boosters no longer owned go into the match as -1, while the player's own
    // slots are left as they are until PostMatch.
    std::vector<int> boosters = c.player.selectedBoosters;
    for (int& id : boosters)
        if (id >= 0 && c.player.Count(id) <= 0) id = -1;
    const double width = catalogue.Rules()["stadium"]["width"];
    const double height = catalogue.Rules()["stadium"]["height"];
    const Json match = {{"id", c.player.match.mid},
                        {"arena", arenaId},
                        {"p1", MatchPlayer(c.player, boosters)},
                        {"p2", BotPlayer(c.player, arenaId)},
                        {"stad", Stadium(arenaId)},
                        {"created_at", Now()},
                        {"updated_at", Now()},
                        {"paused_at", 0},
                        {"ends_at", Now() + 60},
                        {"result", 0},
                        {"game_status", "not_started"},
                        {"ball_position", {{"x", width / 2}, {"y", height / 2}}},
                        {"ball_speed", {{"x", 0}, {"y", 0}}},
                        {"pos_updated_at", Now()}};
    return c.Ok({{"match", {{"h", ""}, {"p", 0}, {"m", match}}}, {"pm_data", {{"coin", c.player.coin}}}});
}

// Spends one copy of a selected booster during an open match. The slot keeps the booster while
// copies remain: with two owned, the first use leaves the slot filled and the second empties it.
Reply Game::UseBooster(Context& c) {
    const int id = c.Int("bid");
    if (c.player.match.mid.empty()) return c.Fail("no_match");
    auto& slots = c.player.selectedBoosters;
    const auto slot = std::find(slots.begin(), slots.end(), id);
    // Empty slots hold -1, so without the test for a negative id the search would match an empty
    // slot.
    if (id < 0 || slot == slots.end()) return c.Fail("not_selected");
    if (c.player.Count(id) <= 0) return c.Fail("not_owned");
    c.player.AddItem(id, -1);
    if (c.player.Count(id) <= 0) *slot = -1;
    return c.Ok({{"selected_boosters", slots}});
}

Reply Game::PostMatch(Context& c) {
    const std::string mid = c.String("mid");
    Player& p = c.player;
    // The empty check matters because a player without an open match has an empty id, which an
    // empty `mid` would equal.
    if (p.match.mid.empty() || !Crypto::SameSecret(mid, p.match.mid)) return c.Fail("match_not_found");
    const Json& rules = catalogue.Rules()["match"];
    const int mine = c.Int("p1s");
    const int theirs = c.Int("p2s");
    if (mine < 0 || theirs < 0) throw BadInput("score");
    // Only the goals that earn rewards are capped; the result compares the full scores, so 35 to
    // 33 is still a win.
    const int goals = std::min(mine, rules.value("max_goals", 30));
    // Progress is gathered and checked in full before the player is changed, so a bad entry throws
    // with nothing half applied.
    std::vector<std::pair<std::string, int>> progress;
    for (const Json& entry : c.Array("mis_progress")) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
            !entry["delta"].is_number_integer())
            throw BadInput("mis_progress");
        const int delta = entry["delta"];
        if (delta < 0 || delta > 100) throw BadInput("mis_progress");
        progress.emplace_back(entry["type"], delta);
    }
    const Json* arena = catalogue.Arena(p.match.arena);
    const int result = mine > theirs ? Win : mine == theirs ? Draw : Loss;

    int dtrophy = 0;
    if (result == Win) dtrophy = Roll(rules["win_trophy"].at(0), rules["win_trophy"].at(1));
    // A loss takes no more than the player has: with 12 trophies, a roll of 20 costs 12. A draw
    // leaves them unchanged.
    if (result == Loss) dtrophy = -std::min(p.trophy, Roll(rules["loss_trophy"].at(0), rules["loss_trophy"].at(1)));
    // Kept from before the update, because the arena campaign below depends on this match being
    // the one that crosses the threshold.
    const int bestBefore = p.bestTrophy;
    p.trophy += dtrophy;
    p.bestTrophy = std::max(p.bestTrophy, p.trophy);
    // The bet was already taken in PreMatch. With a bet of 50, a win pays 100 for a net gain of
    // 50, a draw returns the 50 and a loss pays nothing.
    const int wcoin = result == Win ? 2 * p.match.bet : result == Draw ? p.match.bet : 0;
    const int gcoin = rules.value("goal_coin", 0) * goals;
    p.coin += wcoin + gcoin;

    const char* xpKey = result == Win ? "win_xp" : result == Draw ? "draw_xp" : "loss_xp";
    // Scaled by the recorded arena and rounded to the nearest whole: 25 at 1.5 is 37.5 and gives
    // 38. An arena no longer in the catalogue counts as 1.
    const int dxp =
        static_cast<int>(std::lround(rules.value(xpKey, 0) * (arena ? arena->value("xp_multiplayer", 1.0) : 1)));
    // The level is derived from the experience, so it has to be read on both sides of the addition
    // to see a level gained.
    const int levelBefore = LevelJson(p.xp)["level"];
    p.xp += dxp;
    const int levelAfter = LevelJson(p.xp)["level"];
    const Json& levels = catalogue.Rules()["levels"];
    Json levelRewards = Json::array();
    // Pays each level passed, not just the last. Going from 3 to 5 with a coin reward of 100 gives
    // 400 and then 500; gems and skill points are the same at each level.
    for (int level = levelBefore + 1; level <= levelAfter; ++level)
        for (const Json& reward : Grant(p, Json::array({RewardJson("coin", 0, levels.value("reward_coin", 0) * level),
                                                        RewardJson("gem", 0, levels.value("reward_gem", 0)),
                                                        RewardJson("sp", 0, levels.value("reward_sp", 0))})))
            levelRewards.push_back(reward);

    // Goals count towards the league only in a won match. These coins are what LeagueMembers ranks
    // the player by.
    if (result == Win) {
        p.totalWon += 1;
        p.league.deltaCoin += rules.value("league_coin_win", 0) + rules.value("league_coin_goal", 0) * goals;
    }
    p.lastMatches.push_back(result);
    const auto keep = static_cast<size_t>(rules.value("last_matches", 5));
    // New results go to the back, so trimming from the front drops the oldest.
    if (p.lastMatches.size() > keep) p.lastMatches.erase(p.lastMatches.begin(), p.lastMatches.end() - keep);

    // A set of ids, so a mission moved by several entries is reported once.
    std::set<int> touched;
    // Reported progress of these types is ignored, since the server counts them from its own
    // figures.
    static const std::set<std::string> ServerCounted = {"won_trophy", "complete_missions", "stylist"};
    for (const auto& [type, delta] : progress)
        if (!ServerCounted.contains(type))
            for (Mission* mission : Progress(p, type, delta)) touched.insert(mission->mid);
    // Uses the trophies actually applied, with their sign, so a loss passes a negative amount.
    for (Mission* mission : Progress(p, "won_trophy", dtrophy)) touched.insert(mission->mid);
    // A draw breaks a winning streak as well as a loss. A streak that has already reached its
    // target is kept, so it can still be claimed. This runs after the reported progress, so that
    // progress cannot outlast the reset.
    if (result != Win)
        for (Mission& mission : p.missions)
            if (!mission.claimed && mission.completed < mission.target && mission.completed > 0 &&
                catalogue.MissionTemplates().at(static_cast<size_t>(mission.templateIndex))["type"] == "winning_streak")
                mission.completed = 0, touched.insert(mission.mid);
    // Built ahead of Refresh, while the touched ids still refer to missions the player holds.
    Json missions = Json::array();
    for (int id : touched) missions.push_back({{"id", id}, {"completed", p.FindMission(id)->completed}});

    // Offered when the best trophies first cross the arena's threshold: with an unlock at 400,
    // going from 380 to 410 qualifies and from 410 to 440 does not. A campaign already held for
    // the same product blocks a second one.
    Json campaign = "undefined";
    const Json& offer = catalogue.Rules()["campaigns"]["arena"];
    const Json* opened = catalogue.Arena(offer.value("arena", 2));
    const bool given = std::any_of(p.campaigns.begin(), p.campaigns.end(),
                                   [&](const Campaign& held) { return held.productId == offer["product_id"]; });
    if (opened && !given && bestBefore < opened->value("unlock_trophy", 0.0) &&
        p.bestTrophy >= opened->value("unlock_trophy", 0.0)) {
        p.campaigns.push_back(
            {offer["product_id"], Now() + offer.value("period", 0), offer.value("offer", true), false});
        campaign = CampaignJson(p.campaigns.back());
    }

    Refresh(p);
    // Boosters used up during the match now leave the player's own slots, which PreMatch had
    // blanked only in its copy.
    for (int& id : p.selectedBoosters)
        if (id >= 0 && p.Count(id) <= 0) id = -1;
    // Closing the match makes a repeated report fail the id check and stops UseBooster until the
    // next PreMatch.
    p.match = {};
    const Json pm = {{"dxp", dxp},
                     {"level_data", LevelJson(p.xp)},
                     {"wcoin", wcoin},
                     {"gcoin", gcoin},
                     {"dtrophy", dtrophy},
                     {"campaign", campaign},
                     {"video_promo", VideoPromoJson(p)},
                     {"level_up_rewards", levelRewards},
                     {"booster_slot_count", p.boosterSlotCount},
                     {"selected_boosters", p.selectedBoosters}};
    return c.Ok({{"pm_data", pm}, {"missions_comp", missions}});
}

}  // namespace qv::server
