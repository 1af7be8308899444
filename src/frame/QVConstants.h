#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "frame/QVConstants.names.h"

/// What every part of the game shares: the enumerations of the wire, match tuning, arena shapes, colours, orders and
/// the device clock. Member names of the enumerations are the server's own spellings; their values are stored in
/// caches, so they never change.
namespace qv::QVConstants {

enum class NetStatus { none = 0, active = 1, nonetwork = 2 };
BOOST_DESCRIBE_ENUM(NetStatus, none, active, nonetwork)

enum class GameMod { none = 0, offline = 1, online = 2 };
BOOST_DESCRIBE_ENUM(GameMod, none, offline, online)

enum class NavigationType {
    none = 0,
    main_page = 1,
    inventory_page = 2,
    boosters_popup = 3,
    bars_popup = 4,
    shop_featured_page = 5,
    shop_currency_page = 6,
    shop_supplies_page = 7,
    shop_life_section = 8,
    shop_coin_section = 9,
    shop_gem_section = 10,
    shop_booster_section = 11,
    shop_mixed_box_section = 12,
    announcements_page = 13,
    missions_popup = 14,
    friends_popup = 15,
    settings_popup = 16,
    leaderboard_popup = 17,
    deteiled_announcement = 18,
    arena_details = 19,
    item_details = 20,
    prematch_booser_popup = 21,
    retreat_popup = 22,
    skill_upgrade = 23,
    league_details = 24,
};
BOOST_DESCRIBE_ENUM(NavigationType, none, main_page, inventory_page, boosters_popup, bars_popup, shop_featured_page,
                    shop_currency_page, shop_supplies_page, shop_life_section, shop_coin_section, shop_gem_section,
                    shop_booster_section, shop_mixed_box_section, announcements_page, missions_popup, friends_popup,
                    settings_popup, leaderboard_popup, deteiled_announcement, arena_details, item_details,
                    prematch_booser_popup, retreat_popup, skill_upgrade, league_details)

enum class ItemType { booster = 0, bar_skin = 1, support = 2, skill_stone = 3 };
BOOST_DESCRIBE_ENUM(ItemType, booster, bar_skin, support, skill_stone)

enum class ItemClass { none = 0, protector = 1, comeback_artist = 2, strategist = 3 };
BOOST_DESCRIBE_ENUM(ItemClass, none, protector, comeback_artist, strategist)

enum class Rarity { none = 0, common = 1, rare = 2, epic = 3, legendary = 4, mythic = 5 };
BOOST_DESCRIBE_ENUM(Rarity, none, common, rare, epic, legendary, mythic)

enum class MissionBaseType { standart = 0, rare = 1 };
BOOST_DESCRIBE_ENUM(MissionBaseType, standart, rare)

enum class MissionType {
    none = 0,
    win_match = 1,
    goal = 2,
    won_trophy = 3,
    curved_goal = 4,
    complete_missions = 5,
    play_game = 6,
    goal_in_a_game = 7,
    winning_streak = 8,
    teleport_goal = 9,
    use_booster = 10,
    comeback = 11,
    powerball_goal = 12,
    stylist = 13,
    sniper = 14,
};
BOOST_DESCRIBE_ENUM(MissionType, none, win_match, goal, won_trophy, curved_goal, complete_missions, play_game,
                    goal_in_a_game, winning_streak, teleport_goal, use_booster, comeback, powerball_goal, stylist,
                    sniper)

/// `none` is -1: a zero read from missing data is a coin.
enum class RewardType { none = -1, coin = 0, gem = 1, sp = 2, life = 3, xp = 4, item = 5, box = 6, trophy = 7 };
BOOST_DESCRIBE_ENUM(RewardType, none, coin, gem, sp, life, xp, item, box, trophy)

enum class TextMod { none = 0, upper = 1, lower = 2 };
BOOST_DESCRIBE_ENUM(TextMod, none, upper, lower)

enum class SkillType { length = 0, speed = 1, power = 2, curve = 3, time = 4 };
BOOST_DESCRIBE_ENUM(SkillType, length, speed, power, curve, time)

/// `none` is -1: a zero read from missing data is group a.
enum class TestGroups { none = -1, a = 0, b = 1, c = 2, d = 3 };
BOOST_DESCRIBE_ENUM(TestGroups, none, a, b, c, d)

enum class AnnType { info = 0, detailed_info = 1, reward = 2 };
BOOST_DESCRIBE_ENUM(AnnType, info, detailed_info, reward)

enum class ProfileStatus { offline = 0, ingame = 1, online = 2 };
BOOST_DESCRIBE_ENUM(ProfileStatus, offline, ingame, online)

enum class EmojiType { shh = 0, joker = 1, angry = 2, kisser = 3, cool = 4 };
BOOST_DESCRIBE_ENUM(EmojiType, shh, joker, angry, kisser, cool)

enum class ThemeType { Dark = 0, Light = 1, Black = 2 };
BOOST_DESCRIBE_ENUM(ThemeType, Dark, Light, Black)

enum class LeaderboardStatus { not_setted = 0, active = 1, passive = 2 };
BOOST_DESCRIBE_ENUM(LeaderboardStatus, not_setted, active, passive)

enum class ShopSection {
    promo = 0,
    currency = 1,
    supply = 2,
    booster = 3,
    mixed_box = 4,
    energy = 5,
    coin = 6,
    gem = 7
};
BOOST_DESCRIBE_ENUM(ShopSection, promo, currency, supply, booster, mixed_box, energy, coin, gem)

enum class Currency { iap = 0, gem = 1, coin = 2 };
BOOST_DESCRIBE_ENUM(Currency, iap, gem, coin)

enum class SocialPlatform { facebook = 0, google_play = 1, game_center = 2 };
BOOST_DESCRIBE_ENUM(SocialPlatform, facebook, google_play, game_center)

enum class AlertType { successful = 0, attention = 1, warning = 2 };
BOOST_DESCRIBE_ENUM(AlertType, successful, attention, warning)

enum class TopAlertType { challenge = 0, mission_completed = 1, mission_progress = 2 };
BOOST_DESCRIBE_ENUM(TopAlertType, challenge, mission_completed, mission_progress)

enum class AlertActionType { none = 0, yesno = 1, ok = 2, confirm = 3, discard = 4, confirmdiscard = 5, go_shop = 6 };
BOOST_DESCRIBE_ENUM(AlertActionType, none, yesno, ok, confirm, discard, confirmdiscard, go_shop)

enum class TutorialActionType { none = 0, click = 1, drag = 2, time = 3 };
BOOST_DESCRIBE_ENUM(TutorialActionType, none, click, drag, time)

enum class TutorialMaskType { none = 0, rect = 1, sprite = 2 };
BOOST_DESCRIBE_ENUM(TutorialMaskType, none, rect, sprite)

enum class TutorialType {
    none = 0,
    welcome = 1,
    click_play = 2,
    ingame_info = 3,
    draw_line = 4,
    draw_shor_line = 5,
    tap_to_strike = 6,
    curved_ball_left = 7,
    curved_ball_wow = 8,
    curved_ball_right = 9,
    show_my_power_bar = 10,
    show_opp_power_bar = 11,
    show_my_power_bar_full = 12,
    show_my_power_ball = 13,
    ingame_last_info = 14,
    buy_booster_box = 15,
    select_booster = 16,
    use_booster_cannon = 17,
    use_booster_teleport = 18,
    claim_mission = 19,
    skill_upgrade = 20,
    goal_celebration = 21,
    show_booster_panel = 22,
    select_bar = 23,
};
BOOST_DESCRIBE_ENUM(TutorialType, none, welcome, click_play, ingame_info, draw_line, draw_shor_line, tap_to_strike,
                    curved_ball_left, curved_ball_wow, curved_ball_right, show_my_power_bar, show_opp_power_bar,
                    show_my_power_bar_full, show_my_power_ball, ingame_last_info, buy_booster_box, select_booster,
                    use_booster_cannon, use_booster_teleport, claim_mission, skill_upgrade, goal_celebration,
                    show_booster_panel, select_bar)

enum class HeaderType : std::uint8_t { none = 0, main_page = 1, inventory = 2, shop_page = 3 };
BOOST_DESCRIBE_ENUM(HeaderType, none, main_page, inventory, shop_page)

enum class LeaderboardType : std::uint8_t { none = 0, top_50 = 1, league = 2, friends = 3 };
BOOST_DESCRIBE_ENUM(LeaderboardType, none, top_50, league, friends)

/// The game server's host name, a setting that the application sets at start.
extern std::string HOST;
inline constexpr int PORT = 7070;
inline constexpr std::string_view ANDROID_APP_URL = "market://details?id=com.quorvex.game";

/// "ws://HOST:PORT/ws".
std::string GetWsUrl();
/// The device clock on the scale of local time (ahead of Unix time by the zone offset). Any thread.
double GetEpochTimeMS();
double GetEpochTimeSec();
std::chrono::system_clock::time_point EpochMsToDate(double ms);
std::chrono::system_clock::time_point EpochSecToDate(double sec);

// Match tuning: times in milliseconds, lengths in field units of the 884 by 1595 field.
inline constexpr float BLOCK_BALL_DISTANCE_FOR_SPIN = 40;
inline constexpr float BLOCK_BALL_DISTANCE_TIME_MIN = 40;
inline constexpr float BLOCK_BALL_DISTANCE_TIME_MAX = 140;
inline constexpr int BOOSTER_EXTRA_TIME = 15000;
inline constexpr int BOOSTER_INVISIBILITY_TIME = 4000;
inline constexpr int BOOSTER_SILENCE_TIME = 10000;
inline constexpr int BALL_FREEZE_TIME = 5000;
inline constexpr int BLOCK_FREEZE_TIME = 5000;
inline constexpr int BOOSTER_DOUBLE_GOAL_TIME = 10000;
inline constexpr int BOOSTER_FIELD_SHRINKER_TIME = 10000;
inline constexpr int BOOSTER_GOAL_SHRINK_TIME = 10000;
inline constexpr int BOOSTER_GOAL_ENLARGE_TIME = 10000;
inline constexpr int BOOSTER_SHIELD_TIME = 5000;
inline constexpr int BOOSTER_MUD_TIME = 15000;
inline constexpr int BOOSTER_AIM_TIME = 15000;
inline constexpr int BOOSTER_SMOKE_TIME = 10000;
inline constexpr int POWERBALL_TIME = 4000;
inline constexpr int INFERNO_POWERBALL_TIME = 3000;
inline constexpr float TIME_MIN_THRESHOLD = 0;
inline constexpr float DELTA_TIME_MIN_THRESHOLD = 0;
inline constexpr float OBSTACLE_SPEED_EFFECT = 300;
inline constexpr float TELEPORT_ANIM_TIME = 750;
inline constexpr float CANNON_RADIUS = 120;
inline constexpr float CANNON_ANIM_TIME = 650;
inline constexpr float AIM_MOVEMENT_SPEED = 400;
inline constexpr int CANNON_COUNT = 3;
inline constexpr Vec2 P1_CANNON_POS{884, 300};
inline constexpr Vec2 P2_CANNON_POS{0, 1275};
inline constexpr float MONSTER_SWIM_TIME = 6000;
inline constexpr float MONSTER_INTERVAL = 10000;
inline constexpr float ICE_ACCELERATE = 5000;
inline constexpr float NORMALIZE_ACCELERATE = 500;
inline constexpr float MUD_DECELERATE = -3000;
inline constexpr float LAVA_ANIM_TIME = 4000;
inline constexpr float SAVE_ON_LINE_THRESHOLD = 10;
inline constexpr float MIN_THRESHOLD = 0.00001f;
inline constexpr int PLAYER_NEED_HELP_RANK = 300;
inline constexpr int PLAYER_HELP_X_SPEED_MAX = 200;

// Arena shapes, as offsets from a sheet's centre, and the fixed places of the features.
inline constexpr std::array<Vec2, 4> ICE_SHEET_POINTS{{{-84, 154}, {218, -8}, {19, -158}, {-218, -52}}};
/// `ICE_SHEET_POINTS` times 1.5.
inline constexpr std::array<Vec2, 4> MUD_SHEET_POINTS{{{-126, 231}, {327, -12}, {28.5f, -237}, {-327, -78}}};
inline constexpr Vec2 P1_MUD_POS{442, 217.5f};
inline constexpr Vec2 P2_MUD_POS{442, 1357.5f};
// The lava cracks as end points; model/ gives them their segment form with the line type.
inline constexpr Vec2 P1_LAVA_CRACK_START{65, 297.5f};
inline constexpr Vec2 P1_LAVA_CRACK_END{367, 360};
inline constexpr Vec2 P2_LAVA_CRACK_START{487, 1307.5f};
inline constexpr Vec2 P2_LAVA_CRACK_END{762, 1272.5f};

inline constexpr std::string_view MYTHICAL_COLOR = "#fe00e3ff";
inline constexpr std::string_view LEGENDARY_COLOR = "#fe4e00ff";
inline constexpr std::string_view EPIC_COLOR = "#ffa800ff";
inline constexpr std::string_view RARE_COLOR = "#355cccff";
inline constexpr std::string_view COMMON_COLOR = "#73742aff";
inline constexpr std::array<std::string_view, 5> BAR_POWER_TIER_COLORS{"#A7A824FF", "#131AB3FF", "#C28000FF",
                                                                       "#BE3A00FF", "#D100BBFF"};
inline constexpr std::string_view ARENA1_COLOR = "#AE36C7";
inline constexpr std::string_view ARENA2_COLOR = "#08D9FF";
inline constexpr std::string_view ARENA3_COLOR = "#EB2949";

/// The display rank of each skill, indexed by its `SkillType` value: speed, curve, length, power, time.
inline constexpr std::array<int, 5> SKILL_TYPE_SORTING{2, 0, 3, 1, 4};
/// The keys of an item's skill effects, in reading order.
inline constexpr std::array<std::string_view, 5> ALL_SKILLS{"speed", "power", "curve", "time", "length"};
/// The tutorial steps in use, in the order in which they run.
inline constexpr std::array<TutorialType, 13> ALL_TUTORIALS{TutorialType::welcome,
                                                            TutorialType::click_play,
                                                            TutorialType::ingame_info,
                                                            TutorialType::draw_line,
                                                            TutorialType::draw_shor_line,
                                                            TutorialType::goal_celebration,
                                                            TutorialType::curved_ball_left,
                                                            TutorialType::curved_ball_wow,
                                                            TutorialType::show_my_power_bar,
                                                            TutorialType::show_my_power_ball,
                                                            TutorialType::show_booster_panel,
                                                            TutorialType::use_booster_cannon,
                                                            TutorialType::ingame_last_info};
/// The steps of `ALL_TUTORIALS` that take place inside the first match.
inline constexpr std::array<TutorialType, 11> ALL_INGAME_TUTORIALS{
    TutorialType::ingame_info,        TutorialType::draw_line,          TutorialType::draw_shor_line,
    TutorialType::goal_celebration,   TutorialType::curved_ball_left,   TutorialType::curved_ball_wow,
    TutorialType::show_my_power_bar,  TutorialType::show_my_power_ball, TutorialType::show_booster_panel,
    TutorialType::use_booster_cannon, TutorialType::ingame_last_info};

/// An HTML colour (#rgb, #rgba, #rrggbb, #rrggbbaa or a plain name); opaque black when it cannot be read.
Color ToColor(std::string_view text);
/// The same with the alpha replaced; opaque black when it cannot be read.
Color ToColor(std::string_view text, float alpha);
/// Rare, epic, legendary and mythic have their own colour; everything else is common.
Color GetRarityColor(Rarity rarity, float alpha);
/// Arena 3 and arena 2 have their own colour; anything else is arena 1's.
Color GetArenaColor(int arenaId);
/// Short amounts with K, M and B: 1500 gives "1.5K", 12345 "12.3K", 123456 "123K", with `decimalPoint` between.
std::string FormatGameCurrency(int amount, char decimalPoint);
/// The same with the decimal separator of the player's culture: "1.5K" in English, "1,5K" in Turkish.
std::string FormatGameCurrency(int amount);
/// The decimal separator of the player's culture: a comma in Turkish, a point otherwise.
char DecimalSeparator();
/// A whole percentage as the player's culture writes it: "64%" in English, "%64" in Turkish.
std::string FormatPercent(long long percent);
/// A whole number with the culture's thousands separator: 1,500 in English, 1.500 in Turkish.
std::string FormatGrouped(long long value);

/// Of the five currency sprites (coin, gem, sp, life, xp), the one for `type`; coin for every other type.
template <class Sprite>
const Sprite& GetCurrencySprite(std::span<const Sprite, 5> sprites, RewardType type) {
    switch (type) {
        case RewardType::gem: return sprites[1];
        case RewardType::sp: return sprites[2];
        case RewardType::life: return sprites[3];
        case RewardType::xp: return sprites[4];
        default: return sprites[0];
    }
}

}  // namespace qv::QVConstants
