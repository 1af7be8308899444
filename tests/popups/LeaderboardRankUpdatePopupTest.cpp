/*
 * Checks the popup that adds newly won coins to the player's league entry and moves the row up to
 * its new place. Open stores a fresh group of ten, starts the popup and stops before the climb, so
 * a test can note the old positions and then step through the climb and the closing. The coins and
 * the place are read back from the user data manager, because the popup changes the stored group
 * as well as the picture.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "model/UserDataManager.h"
#include "popups/LeaderboardRankUpdatePopup/LeaderboardRankUpdatePopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

/// Ten players 10 coins apart from 890 down; the player sixth on 840.
LeagueData Group(int promotion = 0) {
    LeagueData data;
    data.UserLeague.Status = QVConstants::LeaderboardStatus::active;
    data.UserLeague.Promotion = promotion;
    for (int i = 1; i <= 10; ++i) {
        LeagueUser u;
        // The player at place 6 has 900 - 60 = 840 coins, with 850 and 860 just above.
        u.UId = i == 6 ? "me" : "u" + std::to_string(i);
        u.Nickname = u.UId;
        u.DeltaCoin = 900 - i * 10;
        data.UserLeague.Data.push_back(u);
    }
    return data;
}

struct LeaderboardRankUpdatePopupTest : PopupFixture {
    LeaderboardRankUpdatePopupTest() {
        UserDataManager::Instance()->SetProfile(QVProfile{});
        UserDataManager::Instance()->Profile()->UId = "me";
    }
    // The default argument builds a new group for each call, so coins booked by an earlier popup
    // do not add up. The wait of 0.7 seconds ends before the coins are added.
    LeagueRankUpdatePopup& Open(int coins, LeagueData data = Group()) {
        UserDataManager::Instance()->LeagueData = std::move(data);
        auto& popup = Make<LeagueRankUpdatePopup>();
        popup.Init(coins);
        popup.Show();
        finger->Seconds(0.7f);
        return popup;
    }
    static int MyCoins() {
        for (const LeagueUser& u : UserDataManager::Instance()->LeagueData->UserLeague.Data)
            if (u.UId == "me") return u.DeltaCoin;
        return -1;
    }
    // The place is the index in the stored list plus one, so it changes only once that list has
    // been put in its new order.
    static int MyPlace() {
        const auto& data = UserDataManager::Instance()->LeagueData->UserLeague.Data;
        for (size_t i = 0; i < data.size(); ++i)
            if (data[i].UId == "me") return static_cast<int>(i) + 1;
        return -1;
    }
};

TEST_F(LeaderboardRankUpdatePopupTest, TheRowGlidesToItsNewPlaceThePassedRowsStepDownAndThePopupLeaves) {
    struct Case {
        int coins, place;
    };
    // With 25 coins the player has 865 and passes 850 and 860 but not 870, which is place 4. With
    // 15 the total of 855 passes only 850, which is place 5.
    for (const Case c : {Case{25, 4}, Case{15, 5}}) {  // across two rows, and across one
        SCOPED_TRACE(c.place);
        auto& popup = Open(c.coins);
        const LeagueTable& table = popup.Table();
        std::vector<float> before;
        // Table rows keep their old index during the climb, so before[c.place - 1] is the spot the
        // player has to reach.
        for (const auto& row : table.Rows) before.push_back(row->GetNode().Position().y);
        finger->Seconds(1.5f);
        EXPECT_TRUE(popup.CoinsAdded());
        EXPECT_EQ(MyCoins(), 840 + c.coins);
        EXPECT_EQ(MyPlace(), c.place);
        finger->Seconds(2.5f);
        EXPECT_FLOAT_EQ(table.Me->GetNode().Position().y, before[c.place - 1]);
        EXPECT_EQ(table.Me->RankText->GetText(), std::to_string(c.place) + ".");
        EXPECT_EQ(table.Me->TrophyText->GetText(), std::to_string(840 + c.coins));
        const float step = LeaderboardUserItem::Height + RankingGap;
        // The rows from the new place down to the fifth each move down by one row and one gap.
        for (int r = c.place; r <= 5; ++r) {
            EXPECT_FLOAT_EQ(table.Rows[r - 1]->GetNode().Position().y, before[r - 1] - step) << r;
            EXPECT_EQ(table.Rows[r - 1]->GetRank(), r);  // passed rows keep their numbers
        }
        // The seventh row was below the player from the start and must not move.
        EXPECT_FLOAT_EQ(table.Rows[6]->GetNode().Position().y, before[6]);
        finger->Seconds(3);
        EXPECT_FALSE(Shown("LeaderboardRankUpdatePopup"));
        // Leaving by itself must not book the coins a second time.
        EXPECT_EQ(MyCoins(), 840 + c.coins);
    }
}

TEST_F(LeaderboardRankUpdatePopupTest, APromotionMarkerOnTheWayStepsDownWithTheRows) {
    // Half of ten players promotes places 1 to 5, so the marker lies between the sixth row and its
    // target.
    auto& popup = Open(25, Group(50));  // the marker follows row 5
    const float marker = popup.Table().PromotionZone->Position().y;
    finger->Seconds(2.5f);
    EXPECT_FLOAT_EQ(popup.Table().PromotionZone->Position().y, marker - LeaderboardUserItem::Height - RankingGap);
}

TEST_F(LeaderboardRankUpdatePopupTest, TheCoinsAreAddedOnceHoweverThePopupCloses) {
    // The close button before the climb.
    auto& early = Open(25);
    early.CloseClicked();
    finger->Seconds(3);
    // Closing early still books the coins: 840 + 25 = 865. Booking twice would give 890.
    EXPECT_EQ(MyCoins(), 865);
    EXPECT_FALSE(Shown("LeaderboardRankUpdatePopup"));

    // The back key closes through the base; the release still books the coins.
    auto& back = Open(25);
    back.Hide(true);
    finger->Seconds(3);
    EXPECT_EQ(MyCoins(), 865);

    // Closed after the climb: nothing more is added.
    auto& late = Open(25);
    finger->Seconds(1.5f);
    late.CloseClicked();
    finger->Seconds(3);
    EXPECT_EQ(MyCoins(), 865);
}

TEST_F(LeaderboardRankUpdatePopupTest, TheScrollTakesSixTenthsToTwoSecondsAndTheTableOpensOnThePlayer) {
    // Short distances are held at 0.6 seconds and long ones at 2. A distance may be negative, and
    // the time still comes out positive.
    EXPECT_FLOAT_EQ(LeagueRankUpdatePopup::ClimbTime(100).count(), 0.6f);
    EXPECT_FLOAT_EQ(LeagueRankUpdatePopup::ClimbTime(-1500).count(), 1.0f);
    EXPECT_FLOAT_EQ(LeagueRankUpdatePopup::ClimbTime(4500).count(), 2.0f);
    // The table opens with the player's row at the middle of the page.
    auto& popup = Open(25);
    // A row at -800 on a page 600 high would need the content at 800 - 300 = 500.
    EXPECT_FLOAT_EQ(popup.ScrollContent->Position().y,
                    -popup.Table().Me->GetNode().Position().y - popup.Page->Size().y / 2);
}

}  // namespace
}  // namespace qv
