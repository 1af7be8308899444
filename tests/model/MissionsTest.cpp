/*
 * Checks how missions and announcements are read from JSON, how missions are counted, and how a
 * report of new counts turns into banners. Read wraps a bare list of missions in the envelope that
 * Missions expects, and the Notices fixture passes reports on to MissionNotice::Apply. Apply
 * writes the reported counts into the fixture's missions, so a second report in the same test is
 * compared with what the first one left.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "model/AnnouncementData.h"
#include "model/JsonRead.h"
#include "model/MissionCompletion.h"
#include "model/MissionNotice.h"
#include "model/Missions.h"

namespace qv {
namespace {

using QVConstants::TopAlertType;

// The text has to be a JSON array, since it is pasted in as the value of data. The 20 is added to
// expires_at, so ExpiresAt comes out as 500 + 20 = 520.
Missions Read(const char* missions) {
    const Json json = Json::parse(std::string(R"({"expires_at": 500, "data": )") + missions + "}");
    return Missions(JsonReader(json), 20);
}

TEST(Missions, CountsCompletedAndUnclaimed) {
    const Missions missions = Read(R"([
        {"mid": 1, "completed": 5, "target": 5, "claimed": true, "rewards": []},
        {"mid": 2, "completed": 7, "target": 5, "rewards": []},
        {"mid": 3, "completed": 3, "target": 3, "rewards": []}])");
    EXPECT_DOUBLE_EQ(missions.ExpiresAt, 520);
    EXPECT_EQ(missions.CompletedCount(), 3);
    EXPECT_EQ(missions.NotClaimedCount(), 2);
    // All three missions have reached their targets, yet two are unclaimed, so the result is
    // false. The claimed mission at 0 of 9 below gives true: the claim decides here, not the
    // count.
    EXPECT_FALSE(missions.IsAllCompleted());
    EXPECT_TRUE(Read("[]").IsAllCompleted());
    EXPECT_TRUE(Read(R"([{"mid": 1, "completed": 0, "target": 9, "claimed": true, "rewards": []}])").IsAllCompleted());
}

TEST(Missions, ReadTheirKeysAndOddSpellings) {
    const Json missionJson = Json::parse(R"({"mid": 4, "base_type": "rare", "type": "sniper", "completed": 1,
        "claimed": false, "target": 2, "title": "Aim", "desc": "Hit it", "rarity": "mythic",
        "rewards": [{"type": "box", "item_id": 2, "amount": 1}]})");
    const MissionData mission{JsonReader(missionJson)};
    EXPECT_EQ(mission.BaseType, QVConstants::MissionBaseType::rare);
    EXPECT_EQ(mission.Type, QVConstants::MissionType::sniper);
    EXPECT_EQ(mission.Rarity, QVConstants::Rarity::mythic);
    EXPECT_EQ(mission.Description, "Hit it");
    ASSERT_EQ(mission.Rewards.size(), 1u);
    EXPECT_EQ(mission.Rewards[0].ItemId, 2);

    // The texts under the key data end up in LocalizationData, just as a mission's desc ends up in
    // Description.
    const AnnouncementData announcement(Json::parse(R"({"ann_id": 3, "acted": true, "type": "detailed_info",
        "title": "News", "desc": "Hello {0}", "full_desc": "Long", "rewards": [], "data": ["Vega"]})"));
    EXPECT_EQ(announcement.Type, QVConstants::AnnType::detailed_info);
    EXPECT_EQ(announcement.LocalizationData, (std::vector<std::string>{"Vega"}));
    EXPECT_TRUE(announcement.Acted);
}

// Mission 1 is one short of its target, 2 and 3 are under way, 4 is already past its target at 6
// of 5, and 5 has a target of 0. GoogleTest builds a new fixture for each test, so changed counts
// do not leak from one test into the next.
class Notices : public testing::Test {
protected:
    Missions missions = Read(R"([
        {"mid": 1, "type": "goal", "completed": 2, "target": 3, "title": "goal rush", "rewards": []},
        {"mid": 2, "type": "win_match", "completed": 1, "target": 5, "title": "winner", "rewards": []},
        {"mid": 3, "type": "goal_in_a_game", "completed": 1, "target": 4, "rewards": []},
        {"mid": 4, "type": "play_game", "completed": 6, "target": 5, "rewards": []},
        {"mid": 5, "type": "goal", "completed": 0, "target": 0, "rewards": []}])");

    std::vector<MissionNotice> Apply(std::vector<MissionCompletion> report) {
        return MissionNotice::Apply(missions, report);
    }
};

TEST_F(Notices, CompletionAndProgressBanners) {
    // Mission 1 goes from 2 to 3 of 3 and completes. Mission 2 goes from 1 to 3 of 5: old share
    // 0.2, new share 0.6, gain 2. Mission 3 rises too but gets no notice, and id 42 matches no
    // mission and is passed over.
    const auto notices = Apply({{1, 3}, {2, 3}, {3, 2}, {4, 7}, {42, 9}});
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].Type, TopAlertType::mission_completed);
    EXPECT_EQ(notices[0].Title, "goal rush");
    EXPECT_TRUE(notices[0].Figures.empty());
    EXPECT_EQ(notices[1].Type, TopAlertType::mission_progress);
    EXPECT_EQ(notices[1].Figures, (std::vector<float>{0.2f, 0.6f, 2}));
    EXPECT_EQ(notices[2].Type, TopAlertType::mission_progress) << "complete before, and still rising";
    EXPECT_EQ(notices[2].Figures, (std::vector<float>{1.2f, 1.4f, 1}));
    EXPECT_EQ(missions.Data[2].Completed, 2) << "applied without a banner";

    EXPECT_TRUE(Apply({{1, 3}, {2, 3}, {3, 2}, {4, 7}}).empty()) << "the counts are already applied";
}

TEST_F(Notices, ATargetOfZeroGivesFiniteFigures) {
    const auto notices = Apply({{5, 2}});
    ASSERT_EQ(notices.size(), 1u);
    for (float figure : notices[0].Figures) EXPECT_TRUE(std::isfinite(figure));
    // With a target of 0 there is nothing to divide by, so both shares are 1, while the gain is
    // still 2 - 0 = 2.
    EXPECT_EQ(notices[0].Figures, (std::vector<float>{1, 1, 2}));
}

TEST_F(Notices, AFallingOrSteadyCountGivesNothing) {
    // Mission 2 stands at 1, so the first entry changes nothing and the second lowers it. The
    // lower count is stored although no banner comes of it.
    EXPECT_TRUE(Apply({{2, 1}, {2, 0}}).empty());
    EXPECT_EQ(missions.Data[1].Completed, 0);
}

TEST_F(Notices, TextKeysAndHighlight) {
    const auto notices = Apply({{1, 3}, {2, 2}});
    EXPECT_EQ(notices[0].TextKey(), "mission_completed_desc");
    EXPECT_EQ(notices[1].TextKey(), "mission_progress_desc");
    EXPECT_EQ(MissionNotice::Highlight("Goal Rush"), "<color=\"lightblue\">Goal Rush</color>");
    // The caller supplies the finished text, which becomes Desc; the figures travel along
    // unchanged as Params.
    const QVTopAlertData alert = notices[1].ToTopAlert("Winner");
    EXPECT_EQ(alert.Type, TopAlertType::mission_progress);
    EXPECT_EQ(alert.ActionType, QVConstants::AlertActionType::none);
    EXPECT_EQ(alert.Desc, "Winner");
    EXPECT_EQ(alert.Params, notices[1].Figures);
    EXPECT_FALSE(alert.Action1 || alert.Action2);
}

TEST(MissionCompletions, ReadTheReportedArray) {
    const auto report = MissionCompletion::ReadAll(Json::parse(R"([{"id": 3, "completed": 7}, {"id": 4}])"));
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0].Id, 3);
    EXPECT_EQ(report[0].Completed, 7);
    EXPECT_EQ(report[1].Completed, 0);
}

}  // namespace
}  // namespace qv
