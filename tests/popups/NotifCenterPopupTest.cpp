/*
 * Tests the announcement list, its detailed view and the filling of placeholders in their texts.
 * Open puts a list into the profile, shows the popup and records the ids its commands receive. The
 * tests then play the answering side: they click a row, look at what was recorded and post
 * AnnActed or AnnDeleted themselves. Row positions are compared as distances from the top, which
 * reveals both row heights and closed gaps.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "model/AnnouncementActedData.h"
#include "model/UserDataManager.h"
#include "popups/NotifCenterDetailedNotifPopup/NotifCenterDetailedNotifPopup.h"
#include "popups/NotifCenterPopup/NotifCenterPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using QVConstants::AnnType;
using QVConstants::NotifType;
using QVConstants::RewardType;
using ::testing::ElementsAre;

// Desc keeps {0} and LocalizationData supplies "Ada", so a row should read "Hello Ada". Only the
// reward type gets rewards, two of them, matching the two children expected in the row's
// container.
AnnouncementData Announcement(int id, AnnType type, bool acted = false) {
    AnnouncementData a;
    a.Id = id;
    a.Type = type;
    a.Acted = acted;
    a.Title = "News " + std::to_string(id);
    a.Desc = "Hello {0}";
    a.FullDesc = "The whole story";
    a.LocalizationData = {"Ada"};
    if (type == AnnType::reward) a.Rewards = {Reward(RewardType::gem, 0, 50), Reward(RewardType::box, 2, 1)};
    return a;
}

struct NotifCenterPopupTest : PopupFixture {
    NotifCenterPopupTest()
        : PopupFixture(R"({"items": [{"key": "claim", "value": "Claim"}, {"key": "view", "value": "View"}]})") {
        for (NotifType t : {NotifType::ShowBoxRewardsPopup, NotifType::NavigateToMenu}) heard->Listen({t});
        UserDataManager::Instance()->SetProfile(QVProfile{});
    }
    // The list goes into the profile before the popup is made. Both commands only note the id and
    // change no data, so the answer has to come from the test.
    NotifCenterPopup& Open(std::vector<AnnouncementData> list) {
        UserDataManager::Instance()->Profile()->Announcements = std::move(list);
        auto& popup = Make<NotifCenterPopup>();
        popup.Init({}, {[this](int id) { acted.push_back(id); }, [this](int id) { deleted.push_back(id); }});
        popup.Show();
        finger->Seconds(1);
        return popup;
    }
    // Rows hang below the content's origin with a negative y, so the sign is turned: -290 becomes
    // 290.
    static std::vector<float> Tops(const NotifCenterPopup& popup) {
        std::vector<float> tops;
        for (const auto& row : popup.Items()) tops.push_back(-row->GetNode().Position().y);
        return tops;
    }
    std::vector<int> acted, deleted;
};

TEST_F(NotifCenterPopupTest, RowsStackByTypeHeightAndAnEmptyCentreShowsItsNote) {
    auto& popup = Open(
        {Announcement(1, AnnType::info), Announcement(2, AnnType::reward), Announcement(3, AnnType::detailed_info)});
    // The info row takes 290 - 10 = 280 and the reward row 770 - 290 = 480, spacing included. The
    // last row leaves 1150 - 770 = 380 to the end of the content.
    EXPECT_THAT(Tops(popup), ElementsAre(10, 290, 770));
    EXPECT_FLOAT_EQ(popup.ScrollContent->Size().y, 1150);
    EXPECT_EQ(popup.Find(1)->Header->GetColor(), Color::Hex(0xD3565F));
    EXPECT_FALSE(popup.NoNotifPanel->IsActiveSelf());
    const NotifCenterItem& reward = *popup.Find(2);
    EXPECT_EQ(reward.Desc->GetText(), "Hello Ada");
    EXPECT_EQ(reward.BtnText->GetText(), "CLAIM");
    EXPECT_EQ(reward.RewardsContainer->Children().size(), 2u);
    EXPECT_FALSE(popup.Find(1)->Btn->IsActiveSelf());
    EXPECT_EQ(popup.Find(3)->BtnText->GetText(), "VIEW");
    popup.GetNode().Destroy();
    finger->Frames();

    auto& empty = Open({});
    EXPECT_TRUE(empty.NoNotifPanel->IsActiveSelf());
    EXPECT_FLOAT_EQ(empty.ScrollContent->Size().y, 20);
}

TEST_F(NotifCenterPopupTest, AClaimWaitsForTheAnswerThenTheRowShrinksAndTheRewardsAreShown) {
    auto& popup = Open({Announcement(2, AnnType::reward), Announcement(3, AnnType::info)});
    NotifCenterItem& row = *popup.Find(2);
    row.BtnClicked();
    EXPECT_THAT(acted, ElementsAre(2));
    // The click only sends the id; the button stays on until AnnActed comes.
    EXPECT_TRUE(row.Btn->IsActiveSelf());

    (*UserDataManager::Instance()->Profile()->Announcements)[0].Acted = true;
    AnnouncementActedData answer;
    answer.Id = 2;
    answer.Box.Rewards = {Reward(RewardType::gem, 0, 50)};
    NotificationCenter::Post(nullptr, NotifType::AnnActed, answer);
    // Carries a string in place of AnnouncementActedData and must be ignored, so the rewards popup
    // is asked for once and not twice.
    NotificationCenter::Post(nullptr, NotifType::AnnActed, std::string("not an answer"));
    finger->Seconds(1);
    EXPECT_FLOAT_EQ(row.GetNode().Size().y, NotifCenterItem::ActedHeight);
    EXPECT_TRUE(row.DeleteBtn->IsActiveSelf());
    EXPECT_FALSE(row.Btn->IsActiveSelf());
    EXPECT_THAT(heard->Types(), ElementsAre(NotifType::ShowBoxRewardsPopup));
    // An open reward row takes 480, so the second row began at 490; the acted one takes 370, which
    // brings it to 380.
    EXPECT_THAT(Tops(popup), ElementsAre(10, 380));  // 110 higher than before
}

TEST_F(NotifCenterPopupTest, ReadingAndViewingActOnceWhileActedRowsAnswerOnlyToDelete) {
    auto& popup = Open({Announcement(1, AnnType::info), Announcement(3, AnnType::detailed_info),
                        Announcement(4, AnnType::info, true)});
    popup.Find(1)->Selected();
    popup.Find(4)->Selected();
    popup.Find(4)->BtnClicked();
    popup.Find(1)->DeleteClicked();  // not acted: nothing to delete
    popup.Find(3)->BtnClicked();     // opens the full text at once
    finger->Frames(2);
    EXPECT_THAT(acted, ElementsAre(1, 3));
    ASSERT_THAT(heard->Types(), ElementsAre(NotifType::NavigateToMenu));
    EXPECT_THAT(heard->notes[0].DataAs<std::vector<int>>(),
                ElementsAre(static_cast<int>(QVConstants::NavigationType::deteiled_announcement), 3));
    popup.Find(4)->DeleteClicked();
    EXPECT_THAT(deleted, ElementsAre(4));
}

TEST_F(NotifCenterPopupTest, ADeletedRowSlidesOutAndTheRestCloseTheGap) {
    auto& popup = Open({Announcement(1, AnnType::info, true), Announcement(2, AnnType::info, true),
                        Announcement(3, AnnType::info, true)});
    // Acted rows take 370 each, so the third began at 750 and moves up to 380 once row 2 is gone.
    NotificationCenter::Post(nullptr, NotifType::AnnDeleted, 2);
    finger->Seconds(0.3f);
    EXPECT_TRUE(Shown("NotifCenterPopup"));
    finger->Seconds(1.5f);
    EXPECT_EQ(popup.Find(2), nullptr);
    EXPECT_THAT(Tops(popup), ElementsAre(10, 380));
    NotificationCenter::Post(nullptr, NotifType::AnnDeleted, 1);
    NotificationCenter::Post(nullptr, NotifType::AnnDeleted, 3);
    finger->Seconds(1.5f);
    EXPECT_TRUE(popup.NoNotifPanel->IsActiveSelf());
}

TEST(FillPlaceholdersTest, TakesValuesAsTheyStandAndLeavesTheRest) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* shown;
    };
    // In the last text the outer braces are plain characters, so {{0}} keeps one brace on each
    // side of the value, while {0:d} is no placeholder because it holds more than digits. The very
    // long index must be left as it stands rather than overflow.
    const Case cases[] = {
        {"Hello {0}!", {"Ada"}, "Hello Ada!"},
        {"{1} then {0}", {"a", "b"}, "b then a"},
        {"{0}", {"{1}"}, "{1}"},            // a value is never read again
        {"{0} {1}", {"only"}, "only {1}"},  // no value: the placeholder stays
        {"{x} {} {0", {"v"}, "{x} {} {0"},
        {"{99999999999999999999}", {"v"}, "{99999999999999999999}"},
        {"{0:d} %s {{0}}", {"v"}, "{0:d} %s {v}"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.text, c.values), c.shown) << c.text;
}

TEST_F(NotifCenterPopupTest, TheDetailedPopupShowsTheWholeTextOrNothingForAnUnknownId) {
    UserDataManager::Instance()->Profile()->Announcements = {Announcement(3, AnnType::detailed_info)};
    auto& popup = Make<NotifCenterDetailedNotifPopup>();
    popup.Init(3);
    EXPECT_EQ(popup.HeaderText->GetText(), "NEWS 3");
    EXPECT_EQ(popup.Desc->GetText(), "The whole story");
    // A second Init on the same popup must clear the text left by id 3.
    popup.Init(9);
    EXPECT_EQ(popup.Desc->GetText(), "");
}

}  // namespace
}  // namespace qv
