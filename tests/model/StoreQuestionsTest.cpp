#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/MissionNotice.h"
#include "model/PostMatchData.h"
#include "model/PreMatchData.h"
#include "model/QVAlertData.h"
#include "model/QVTopAlertData.h"
#include "tests/model/ProfileFixture.h"
#include "tests/model/StoreFixture.h"
#include "tests/sim/MatchFixture.h"

namespace qv {
namespace {

using QVConstants::TutorialType;
using testing::ServerCatalogue;

class StoreQuestionsTest : public testing::StoreTest {
protected:
    StoreQuestionsTest() { EXPECT_EQ(Refresh(ServerCatalogue()), 1); }

    QVProfile& GiveProfile(int trophy, int totalMatch) {
        store->SetProfile(std::make_unique<QVProfile>(ProfileFixture::ProfileJson(), store->Context()));
        store->Profile()->Trophy = trophy;
        store->Profile()->TotalMatch = totalMatch;
        return *store->Profile();
    }

    std::vector<int> StoredTutorials() {
        const std::string text = preferences->GetString("completed_tutorials");
        return text.empty() ? std::vector<int>{} : Json::parse(text).get<std::vector<int>>();
    }
};

std::vector<int> AllIngame() {
    std::vector<int> steps;
    for (const auto type : QVConstants::ALL_INGAME_TUTORIALS) steps.push_back(static_cast<int>(type));
    return steps;
}

TEST_F(StoreQuestionsTest, TutorialQuestions) {
    struct Case {
        const char* name;
        int trophy;
        int matches;
        std::vector<TutorialType> done;
        bool all;
        bool allIngame;
        TutorialType next;
    };
    const auto every = std::vector<TutorialType>(QVConstants::ALL_TUTORIALS.begin(), QVConstants::ALL_TUTORIALS.end());
    const Case cases[] = {
        {"new player", 0, 0, {}, false, false, TutorialType::welcome},
        {"251 trophies, nothing done", 251, 0, {}, true, false, TutorialType::welcome},
        {"8 matches, nothing done", 0, 8, {}, true, true, TutorialType::welcome},
        {"250 trophies and 7 matches are not enough",
         250,
         7,
         {TutorialType::welcome},
         false,
         true,
         TutorialType::click_play},
        {"welcome done", 0, 0, {TutorialType::welcome}, false, false, TutorialType::click_play},
        {"3 matches, two steps",
         0,
         3,
         {TutorialType::welcome, TutorialType::click_play},
         false,
         true,
         TutorialType::none},
        {"3 matches, welcome only", 0, 3, {TutorialType::welcome}, false, true, TutorialType::click_play},
        {"all done, welcome twice", 0, 0,
         [&] {
             auto all = every;
             all.push_back(TutorialType::welcome);
             return all;
         }(),
         true, true, TutorialType::none},
    };
    for (const Case& c : cases) {
        store->DeleteCompletedTutorialsData();
        GiveProfile(c.trophy, c.matches);
        for (const auto type : c.done) store->CompleteTutorial(type);
        EXPECT_EQ(StoredTutorials().size(), c.done.size()) << c.name << ": duplicates stay";
        EXPECT_EQ(store->IsAllTutorialsCompleted(), c.all) << c.name;
        EXPECT_EQ(store->IsAllIngameTutorialsCompleted(), c.allIngame) << c.name;
        EXPECT_EQ(store->GetNextTutorial(), c.next) << c.name;
    }
}

TEST_F(StoreQuestionsTest, ThreeMatchesMarkEveryInMatchStepDoneOnceAndKeepIt) {
    GiveProfile(0, 3);
    store->CompleteTutorial(TutorialType::welcome);
    store->CompleteTutorial(TutorialType::draw_line);
    EXPECT_EQ(store->GetNextTutorial(), TutorialType::click_play);
    std::vector<int> expected{1, static_cast<int>(TutorialType::draw_line)};
    for (const int step : AllIngame()) {
        if (step != static_cast<int>(TutorialType::draw_line)) expected.push_back(step);
    }
    EXPECT_EQ(StoredTutorials(), expected);
    Restart();
    EXPECT_EQ(store->CompletedTutorials(), expected);
    store->DeleteCompletedTutorialsData();
    EXPECT_FALSE(preferences->HasKey("completed_tutorials"));
}

TEST_F(StoreQuestionsTest, RateAppQuestions) {
    const std::vector<Reward> won{{QVConstants::RewardType::coin, 0, 50}, {QVConstants::RewardType::trophy, 0, 12}};
    struct Case {
        const char* name;
        int matches;
        std::optional<std::vector<Reward>> rewards;
        bool show;
    };
    const Case cases[] = {
        {"4 matches", 4, won, false},
        {"5 matches and trophies", 5, won, true},
        {"no rewards held", 9, std::nullopt, false},
        {"no trophy reward", 9, std::vector<Reward>{{QVConstants::RewardType::coin, 0, 50}}, false},
        {"trophies lost", 9, std::vector<Reward>{{QVConstants::RewardType::trophy, 0, -8}}, false},
        {"the first trophy reward counts", 9,
         std::vector<Reward>{{QVConstants::RewardType::trophy, 0, 0}, {QVConstants::RewardType::trophy, 0, 9}}, false},
    };
    for (const Case& c : cases) {
        GiveProfile(0, c.matches);
        store->LastMatchRewards = c.rewards;
        EXPECT_EQ(store->CanShowAppRatePopup(), c.show) << c.name;
    }

    // Refused at 5: asked again from 30, across a restart; rated: never again.
    GiveProfile(0, 5);
    store->LastMatchRewards = won;
    store->SetAppRated(false);
    EXPECT_EQ(preferences->GetInt("app_rated"), 30);
    Restart();
    store->LastMatchRewards = won;
    GiveProfile(0, 29);
    EXPECT_FALSE(store->CanShowAppRatePopup());
    GiveProfile(0, 30);
    EXPECT_TRUE(store->CanShowAppRatePopup());
    store->SetAppRated(true);
    EXPECT_EQ(preferences->GetInt("app_rated"), -1);
    Restart();
    store->LastMatchRewards = won;
    GiveProfile(0, 500);
    EXPECT_FALSE(store->CanShowAppRatePopup());
}

TEST_F(StoreQuestionsTest, ShopQuestions) {
    std::vector<std::string> calls;
    store->SetShopHooks({[&](const std::string& id) { calls.push_back("store " + id); },
                         [&](const std::string& id) { calls.push_back("server " + id); }});
    struct Case {
        const char* product;
        int gem;
        int coin;
        std::optional<std::string> alert;
        QVConstants::AlertActionType actions = QVConstants::AlertActionType::none;
        std::vector<QVConstants::NavigationType> navigate = {};
        std::vector<std::string> firstAction = {};
    };
    using QVConstants::AlertActionType;
    using QVConstants::NavigationType;
    const Case cases[] = {
        {"gems.small", 0, 0, std::nullopt},
        {"box.mega", 120, 0, "Buy for 120 Gems?", AlertActionType::confirmdiscard, {}, {"server box.mega"}},
        {"box.mega", 119, 99999, "Not enough gems", AlertActionType::yesno, {NavigationType::shop_gem_section}},
        {"coins.small", 99999, 299, "Not enough coins", AlertActionType::yesno, {NavigationType::shop_coin_section}},
        {"coins.small", 0, 300, "Buy for 300 Coins?", AlertActionType::confirmdiscard, {}, {"server coins.small"}},
        {"no.such", 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        QVProfile& profile = GiveProfile(0, 0);
        profile.Gem = c.gem;
        profile.Coin = c.coin;
        inbox->got.clear();
        calls.clear();
        store->ShopItemClicked(c.product);
        Deliver();
        const std::string name = fmt::format("{} with {} gems, {} coins", c.product, c.gem, c.coin);
        if (!c.alert) {
            EXPECT_TRUE(inbox->got.empty()) << name;
            EXPECT_EQ(calls, (c.product == std::string("gems.small") ? std::vector<std::string>{"store gems.small"}
                                                                     : std::vector<std::string>{}))
                << name;
            continue;
        }
        ASSERT_EQ(inbox->got.size(), 1u) << name;
        const QVAlertData alert = inbox->got[0].DataAs<QVAlertData>();
        EXPECT_EQ(alert.Type, QVConstants::AlertType::attention) << name;
        EXPECT_EQ(alert.Desc, *c.alert) << name;
        EXPECT_EQ(alert.ActionType, c.actions) << name;
        EXPECT_FALSE(alert.Action2) << name;
        ASSERT_TRUE(alert.Action1) << name;
        EXPECT_TRUE(calls.empty()) << name << ": nothing happens before the button";
        inbox->got.clear();
        alert.Action1();
        Deliver();
        EXPECT_EQ(calls, c.firstAction) << name;
        if (!c.navigate.empty()) {
            ASSERT_EQ(inbox->Count(QVConstants::NotifType::NavigateToMenu), 1) << name;
            EXPECT_EQ(inbox->got[0].DataAs<std::vector<NavigationType>>(), c.navigate) << name;
        }
    }
}

TEST_F(StoreQuestionsTest, TheMatchHandOverKeepsOneRecordAndAppliesTheAnswers) {
    QVProfile& profile = GiveProfile(100, 4);
    auto match = std::make_shared<MatchData>(fixture::MatchJson(2), profile.UId, GroupParams());
    store->PreMatch(PreMatchData(Json::parse(R"({"coin": 450})")), match);
    EXPECT_EQ(store->LastMatchData, match);
    EXPECT_EQ(store->LastCliendMatchData, match);
    EXPECT_EQ(profile.Coin, 450);

    store->ShouldOfferShow = false;
    store->PostMatch(PostMatchData(Json::parse(R"({"dtrophy": 5, "wcoin": 7, "campaign": "undefined",
        "video_promo": "undefined", "level_up_rewards": [], "selected_boosters": []})"),
                                   0),
                     std::nullopt);
    EXPECT_FALSE(store->ShouldOfferShow) << "no campaign";
    EXPECT_EQ(profile.Trophy, 105);
    store->PostMatch(PostMatchData(Json::parse(R"({"campaign": {"product_id": "c3", "ends_at": 200},
        "video_promo": "undefined", "level_up_rewards": [], "selected_boosters": []})"),
                                   0),
                     std::nullopt);
    EXPECT_TRUE(store->ShouldOfferShow);

    store->LeagueData = qv::LeagueData(Json::parse(R"({"top_50": [{"uid": "u1", "trophy": 3}],
        "friends": [], "league": "undefined"})"),
                                       0);
    store->UpdateSelectedBar(23);
    EXPECT_EQ(profile.SelectedBar, 23);
    EXPECT_EQ(store->LeagueData->Top50[0].SelectedBar, 23);
}

TEST_F(StoreQuestionsTest, MissionNoticesGiveOneBannerPerAdvancedMission) {
    QVProfile& profile = GiveProfile(0, 0);
    MissionData& winning = *profile.Missions.Find(23);
    winning.Completed = 1;
    winning.Target = 5;
    winning.Title = "win the GAME";
    store->PostMatch(PostMatchData(Json::parse(R"({"campaign": "undefined", "video_promo": "undefined",
        "level_up_rewards": [], "selected_boosters": []})"),
                                   0),
                     std::vector<MissionCompletion>{{1, 3}, {2, 4}, {404, 9}, {23, 3}});
    store->ShowMissionToolTips();
    Deliver();
    ASSERT_EQ(inbox->got.size(), 2u);
    const auto& completed = inbox->got[0].DataAs<QVTopAlertData>();
    EXPECT_EQ(completed.Type, QVConstants::TopAlertType::mission_completed);
    EXPECT_EQ(completed.Desc, "Done: <color=\"lightblue\">score goals</color>");
    EXPECT_TRUE(completed.Params.empty());
    const auto& progress = inbox->got[1].DataAs<QVTopAlertData>();
    EXPECT_EQ(progress.Type, QVConstants::TopAlertType::mission_progress);
    EXPECT_EQ(progress.Desc, "Closer: <color=\"lightblue\">Win The Game</color>");
    EXPECT_EQ(progress.ActionType, QVConstants::AlertActionType::none);
    ASSERT_EQ(progress.Params.size(), 3u);
    EXPECT_FLOAT_EQ(progress.Params[0], 0.2f);
    EXPECT_FLOAT_EQ(progress.Params[1], 0.6f);
    EXPECT_FLOAT_EQ(progress.Params[2], 2.0f);
    EXPECT_EQ(profile.Missions.Find(2)->Completed, 4) << "goal_in_a_game counts but shows nothing";

    inbox->got.clear();
    store->ShowMissionToolTips();
    Deliver();
    EXPECT_TRUE(inbox->got.empty()) << "the counts were already applied";
}

TEST_F(StoreQuestionsTest, ProgressTitlesAreCapitalisedWordByWordInThePlayersCulture) {
    const std::string texts = R"({"items": [{"key": "mission_progress_desc", "value": "{0}"}]})";
    struct Case {
        const char* language;
        const char* title;
        const char* shown;
    };
    const Case cases[] = {
        {"en", "istanbul  ILIK wins", "Istanbul  Ilik Wins"},
        {"tr", "istanbul  ILIK wins", "\u0130stanbul  Il\u0131k Wins"},
        {"tr", "\u0131\u015f\u0131k \u00e7AL", "I\u015f\u0131k \u00c7al"},
        {"en", "", ""},
    };
    for (const Case& c : cases) {
        QVLocalizationManager::Instance()->WakeUp(c.language);
        QVLocalizationManager::Instance()->Load(texts);
        QVProfile& profile = GiveProfile(0, 0);
        MissionData& mission = *profile.Missions.Find(23);
        mission.Completed = 1;
        mission.Target = 5;
        mission.Title = c.title;
        store->PostMatch(PostMatchData(Json::parse(R"({"campaign": "undefined", "video_promo": "undefined",
            "level_up_rewards": [], "selected_boosters": []})"),
                                       0),
                         std::vector<MissionCompletion>{{23, 2}});
        inbox->got.clear();
        store->ShowMissionToolTips();
        Deliver();
        ASSERT_EQ(inbox->got.size(), 1u) << c.title;
        EXPECT_EQ(inbox->got[0].DataAs<QVTopAlertData>().Desc, MissionNotice::Highlight(c.shown)) << c.language;
    }
}

}  // namespace
}  // namespace qv
