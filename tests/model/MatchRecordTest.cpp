/*
 * Checks how a match record is read and what the match derives from it: arena numbers, obstacle
 * motion, bot skills and the edges of areas. Bad records must raise a RecordError that names the
 * key, while missing numbers are read as zero. The remaining tests cover the pool that event
 * records return to, the limits of the power bar and the fallbacks of the text parsers. Each test
 * takes a good record from the match fixture and changes just what it is about.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/GroupParams.h"
#include "model/JsonRead.h"
#include "model/MatchData.h"
#include "model/Models.h"
#include "tests/sim/MatchFixture.h"

namespace qv {
namespace {

using fixture::MatchJson;

// The local id tells which of the two players is on this device; when it names the second one, the
// match is reversed.
MatchData Read(const Json& json, std::string_view localId = "me") {
    return MatchData(json, localId, GroupParams());
}

TEST(MatchRecord, BadRecordsAreRefusedNamingTheKey) {
    struct Case {
        const char* pointer;
        Json value;
        bool erase;
        const char* key;
    };
    // The cases mark the limits: arenas run from 1 to 9, sizes must be positive and scores not
    // negative. 3e10 does not fit an int32_t, and 1e39 is beyond the largest float, about 3.4e38.
    // A block or bot_config may be "undefined", but its key has to be there.
    const Case cases[] = {
        {"/m/stad/w4", nullptr, true, "m.stad.w4"},
        {"/m/stad/width", 0, false, "m.stad.width"},
        {"/m/stad/b_radius", -36, false, "m.stad.b_radius"},
        {"/m/arena", 0, false, "m.arena"},
        {"/m/arena", 10, false, "m.arena"},
        {"/m/p1/trophy", "many", false, "m.p1.trophy"},
        {"/m/p1/trophy", 3e10, false, "m.p1.trophy"},
        {"/m/p2/score", -1, false, "m.p2.score"},
        {"/m/p2/ball_max_speed", 1e39, false, "m.p2.ball_max_speed"},
        {"/m/p1/block", nullptr, true, "m.p1.block"},
        {"/m/p1/block", 5, false, "m.p1.block"},
        {"/m/p2/bot_config", nullptr, true, "m.p2.bot_config"},
        {"/m/p2/selected_boosters", "3,4", false, "m.p2.selected_boosters"},
        {"/m/p1/selected_boosters", {3, 1.5}, false, "m.p1.selected_boosters[1]"},
        {"/m/p1/last_matches", nullptr, true, "m.p1.last_matches"},
        {"/m/stad/obstacles", {1}, false, "m.stad.obstacles[0]"},
        {"/m", "undefined", false, "m"},
    };
    for (const Case& c : cases) {
        Json json = MatchJson(1);
        const Json::json_pointer at(c.pointer);
        // Erasing works on the parent object with the last part of the pointer. Setting null
        // instead would leave the key in place, which is a different case.
        if (c.erase) {
            json[at.parent_pointer()].erase(at.back());
        } else {
            json[at] = c.value;
        }
        try {
            Read(json);
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const RecordError& error) {
            // The quotes around the key make the match exact. Without them a message about
            // "m.p1.block" would also satisfy the case that expects "m".
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.key + "\""), std::string::npos)
                << error.what();
        }
    }
}

TEST(MatchRecord, MissingNumbersReadAsZeroAndUndefinedObjectsAsNone) {
    Json json = MatchJson(4);
    // An erased number and a null one both read as 0, whereas text in the same place is refused.
    json["m"]["p1"].erase("score");
    json["m"]["p1"]["trophy"] = nullptr;
    json["m"]["p1"]["block"] = {{"b", fixture::Segment(10, 20, 40, 60)}, {"ta", 5000.5}, {"s", 150}, {"ic", true}};
    const MatchData m = Read(json);
    EXPECT_EQ(m.P1.Score, 0);
    EXPECT_EQ(m.P1.Trophy, 0);
    ASSERT_TRUE(m.P1.Block);
    EXPECT_EQ(m.P1.Block->Line->lt, LineType::p1block);
    // The length comes from the segment: from (10, 20) to (40, 60) is 30 across and 40 down, so
    // 50.
    EXPECT_FLOAT_EQ(m.P1.Block->Length, 50);
    EXPECT_DOUBLE_EQ(m.P1.Block->TimeoutAt, 5000.5);
    EXPECT_TRUE(m.P1.Block->InContact);
    EXPECT_FALSE(m.P2.Block);
    EXPECT_FALSE(m.P1.BotConfig);
    ASSERT_TRUE(m.P2.BotConfig);
    EXPECT_FLOAT_EQ(m.P2.BotConfig->HandPrecision, 0.7f);
    EXPECT_TRUE(m.IsMulti);
    EXPECT_FALSE(m.Reversed);
    EXPECT_TRUE(Read(json, "bot").Reversed);
}

// Arena 6 gives 5 / 3 + 1 = 2 as its base and 5 % 3 + 1 = 3 as its sub-arena.
TEST(MatchRecord, ArenaGivesBaseAndSubArena) {
    for (const auto& [arena, base, sub] : {std::tuple{1, 1, 1}, {6, 2, 3}, {9, 3, 3}, {5, 2, 2}}) {
        const MatchData m = Read(MatchJson(arena));
        EXPECT_EQ(m.BaseArenaId, base) << arena;
        EXPECT_EQ(m.SubArenaId, sub) << arena;
    }
}

// Arena 6 is a third sub-arena, so its obstacles move and turn, in opposite directions for the two
// halves. Arena 5 has obstacles that do not turn, and arena 4 has none.
TEST(MatchRecord, ObstaclesTurnOnlyOnThirdSubArenasAndStartByTheirHalf) {
    const MatchData turning = Read(MatchJson(6));
    ASSERT_EQ(turning.Stad.Obstacles.size(), 2u);
    EXPECT_EQ(turning.Stad.Obstacles[0].speed, Vec2(-120, 0));
    EXPECT_EQ(turning.Stad.Obstacles[0].rotSpeed, 45);
    EXPECT_EQ(turning.Stad.Obstacles[1].speed, Vec2(120, 0));
    EXPECT_EQ(turning.Stad.Obstacles[1].rotSpeed, -45);
    EXPECT_EQ(Read(MatchJson(5)).Stad.Obstacles[1].rotSpeed, 0);
    EXPECT_TRUE(Read(MatchJson(4)).Stad.Obstacles.empty());

    // The halves follow the stadium's own height: 1000 puts the midline at 500. The obstacle at
    // 600 starts with 120, and the one exactly on the line counts with the other half and starts
    // with -120.
    Json small = MatchJson(3);
    small["m"]["stad"]["height"] = 1000;
    small["m"]["stad"]["obstacles"] = {fixture::Segment(10, 600, 100, 600), fixture::Segment(10, 500, 100, 500)};
    const MatchData m = Read(small);
    EXPECT_FLOAT_EQ(m.Stad.MidlineY, 500);
    EXPECT_EQ(m.Stad.Obstacles[0].speed.x, 120);
    EXPECT_EQ(m.Stad.Obstacles[1].speed.x, -120);
}

TEST(MatchRecord, EventRecordsComeBackFromThePool) {
    MatchData m = Read(MatchJson(1));
    for (int i = 0; i < 10; ++i) m.AddNewFiredAction(FiredAction::ball_hit_wall, {Vec2{1, 2}, Line()});
    // Cleaning moves the ten records to the pool instead of freeing them. Three new events then
    // take three back, leaving 7, and removing one returns it, giving 8.
    m.CleanFiredActs();
    EXPECT_EQ(m.FiredActionPoolSize(), 10u);
    m.AddNewFiredAction(FiredAction::ball_hit_block, {BlockTypes::p2, Vec2{3, 4}, 0.5f});
    m.AddNewFiredAction(FiredAction::goal);
    m.AddNewFiredAction(FiredAction::cannon_collided, {BlockTypes::p1, true});
    EXPECT_EQ(m.FiredActionPoolSize(), 7u);
    ASSERT_EQ(m.FiredActions.size(), 3u);
    EXPECT_EQ(m.FiredActions[0].Side(0), BlockTypes::p2);
    EXPECT_FLOAT_EQ(m.FiredActions[0].Strength(2), 0.5f);
    // The reused record held two parameters before, so they must be cleared when it is taken from
    // the pool.
    EXPECT_TRUE(m.FiredActions[1].Params().empty());
    EXPECT_TRUE(m.FiredActions[2].Flag(1));
    // Removal closes the gap, so the events behind it move down by one index.
    m.RemoveFiredAct(1);
    EXPECT_EQ(m.FiredActions[1].Action, FiredAction::cannon_collided);
    EXPECT_EQ(m.FiredActionPoolSize(), 8u);
}

TEST(MatchRecord, SkillsMoveWithTheGoalDifferenceFromTheReceivedValues) {
    const Json json = {{"actual_trophy", 900}, {"hand_precision", 0.5}, {"can_target", 0.95}};
    BotConfig config{JsonReader(json)};
    config.ReConfigureSkills(2);
    EXPECT_FLOAT_EQ(config.HandPrecision, 0.7f);
    EXPECT_FLOAT_EQ(config.CanTarget, 1);
    config.ReConfigureSkills(-6);
    EXPECT_FLOAT_EQ(config.HandPrecision, 0);
    config.ReConfigureSkills(0);
    EXPECT_FLOAT_EQ(config.HandPrecision, 0.5f);

    // The bar is capped at 1 but has no floor at zero: 1 - 1.5 leaves -0.5.
    PlayerData player;
    player.PowerBarSize = 0.95f;
    player.IncreasePowerBarSize(0.1f);
    EXPECT_EQ(player.PowerBarSize, 1);
    player.IncreasePowerBarSize(-1.5f);
    EXPECT_FLOAT_EQ(player.PowerBarSize, -0.5f);
}

TEST(MatchRecord, GroupParamsSurviveTheCache) {
    const Json server = {
        {"d", {{"v", 4}, {"group_params", {{"wall_curve_enabled", true}, {"old_trail", true}, {"bot_type", "c"}}}}}};
    const GroupParams read(server);
    EXPECT_EQ(read.BotType, QVConstants::TestGroups::c);
    const GroupParams cached(Json::parse(read.ToCache()), true);
    EXPECT_EQ(cached.Version, 4);
    EXPECT_TRUE(cached.WallCurveEnabled && cached.OldTrail);
    EXPECT_FALSE(cached.EasyCurveEnabled || cached.OldBall || cached.AutoBoosterSelect);
    EXPECT_EQ(cached.BotType, QVConstants::TestGroups::c);
    // The parsers match case and never refuse a text. Each has its own fallback: none for a group,
    // time for a skill and not_started for a status.
    EXPECT_EQ(Models::ParseTestGroup("B"), QVConstants::TestGroups::none);
    EXPECT_EQ(Models::ParseTestGroup("e"), QVConstants::TestGroups::none);
    EXPECT_EQ(Models::ParseSkillType("nonsense"), QVConstants::SkillType::time);
    EXPECT_EQ(Models::ParseGameStatus("kickoff"), GameStatus::kickoff);
    EXPECT_EQ(Models::ParseGameStatus("Kickoff"), GameStatus::not_started);
}

// The corners are given without repeating the first one; the last edge leads from the last corner
// back to it. The area type picks the line type, icelimit for ice and mudlimit for none.
TEST(MatchRecord, AreaEdgesCloseThePolygon) {
    const Area ice({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, AreaType::ice);
    const std::vector<LineRef> edges = ice.Lines();
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[3]->start, Vec2(0, 10));
    EXPECT_EQ(edges[3]->end, Vec2(0, 0));
    for (const LineRef& edge : edges) EXPECT_EQ(edge->lt, LineType::icelimit);
    EXPECT_EQ(Area({{0, 0}, {1, 0}, {0, 1}}, AreaType::none).Lines()[0]->lt, LineType::mudlimit);
    // Each call builds new line objects, so code that compares lines by identity has to keep one
    // list and reuse it.
    EXPECT_NE(ice.Lines()[0], edges[0]);
}

}  // namespace
}  // namespace qv
