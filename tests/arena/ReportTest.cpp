/*
 * Runs a match in arena 1 to its end at a chosen score and compares the mission progress in the
 * last message sent with an expected list. SetUp installs seven missions and plays past the intro,
 * each test arranges what happened during play, and EndAt finishes the match and reads the report.
 * The lists are compared in order, and the expected entries follow the order in which SetUp adds
 * the missions.
 */
#include "model/MissionData.h"
#include "model/QVProfile.h"
#include "tests/arena/ArenaFixture.h"

namespace qv::testing {
namespace {

namespace C = QVConstants;
using MT = C::MissionType;

/// Ends a match at a given score and reads the mission progress the report carries.
class Report : public ArenaTest {
protected:
    void SetUp() override {
        Open(1);
        auto profile = std::make_unique<QVProfile>();
        for (auto [type, target] : std::initializer_list<std::pair<MT, int>>{{MT::win_match, 1},
                                                                             {MT::winning_streak, 3},
                                                                             {MT::comeback, 1},
                                                                             {MT::goal, 10},
                                                                             {MT::goal_in_a_game, 3},
                                                                             {MT::play_game, 5},
                                                                             {MT::use_booster, 4}}) {
            MissionData mission;
            mission.Type = type;
            mission.Target = target;
            profile->Missions.Data.push_back(mission);
        }
        UserDataManager::Instance()->SetProfile(std::move(profile));
        finger->Seconds(IntroSeconds + 0.2f);
        // A fatal failure here keeps the test body from running, so each test can rely on a match
        // in play.
        ASSERT_EQ(Match().Status, GameStatus::inplay);
    }
    std::vector<std::pair<std::string, int>> EndAt(int mine, int theirs) {
        Match().P1.Score = mine;
        Match().P2.Score = theirs;
        Match().EndsAt = C::GetEpochTimeMS();
        // Midfield keeps the ball away from both goals, so the two frames that end the match leave
        // the score as set.
        Match().BallPosition = {442, 900};
        finger->Frames(2);
        EXPECT_EQ(Match().Status, GameStatus::ended);
        std::vector<std::pair<std::string, int>> progress;
        // With nothing sent, the empty list fails the caller's comparison instead of back() being
        // called on an empty container.
        if (sent.empty()) return progress;
        const Json report = Json::parse(sent.back());
        for (const auto& entry : report["d"]["mis_progress"])
            progress.emplace_back(entry["type"].get<std::string>(), entry["delta"].get<int>());
        return progress;
    }
    using Progress = std::vector<std::pair<std::string, int>>;
};

TEST_F(Report, AWinReportsTheWinMissionsItsGoalsAndThePlayedGame) {
    EXPECT_EQ(
        EndAt(3, 1),
        (Progress{{"win_match", 1}, {"winning_streak", 1}, {"goal", 3}, {"goal_in_a_game", 3}, {"play_game", 1}}));
}

// Two goals against a goal_in_a_game target of 3 leave that mission out altogether, while goal
// still gets its 2.
TEST_F(Report, ALossBelowTheTargetReportsOnlyItsGoalsAndThePlayedGame) {
    EXPECT_EQ(EndAt(2, 4), (Progress{{"goal", 2}, {"play_game", 1}}));
}

TEST_F(Report, AComebackCountsOnlyAfterTrailingAtAGoal) {
    // The opponent's goal has to be really scored: EndAt only writes the final numbers, and the
    // 3-1 win above reports no comeback.
    Match().BallPosition = {442, 40};
    Match().BallSpeed = {0, -1400};
    for (int i = 0; i < 60 && Match().Status == GameStatus::inplay; ++i) finger->Frames();
    ASSERT_EQ(Match().P2.Score, 1);
    finger->Seconds(4.2f);
    EXPECT_EQ(EndAt(2, 1),
              (Progress{{"win_match", 1}, {"winning_streak", 1}, {"comeback", 1}, {"goal", 2}, {"play_game", 1}}));
}

TEST_F(Report, ABoosterTakenByTheRulesIsReportedAndARefusedOneIsNot) {
    Match().P1.SelectedBoosters = {17, 14};
    controller->BoosterClicked(17);
    // A bar freeze with no opposing bar is refused.
    controller->BoosterClicked(14);
    // The 1-0 win brings entries of its own, so only the booster entry is looked up. Its delta of
    // 1 covers the accepted click alone.
    const Progress progress = EndAt(1, 0);
    EXPECT_NE(std::find(progress.begin(), progress.end(), std::pair<std::string, int>{"use_booster", 1}),
              progress.end());
}

}  // namespace
}  // namespace qv::testing
