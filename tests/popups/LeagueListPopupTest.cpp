/*
 * Checks the list of leagues and the marks that show which one the player is in. The fixture
 * stores six leagues, and Open sets the current and the last seen league before it starts the
 * popup without advancing the clock. After a promotion the marks wait on the last seen league and
 * then move to the current one, and the stored id follows them, so tests look at the popup at
 * several moments.
 */
#include <gmock/gmock.h>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "menu/widgets/LeagueListItem.h"
#include "model/UserDataManager.h"
#include "popups/LeagueListPopup/LeagueListPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using ::testing::ElementsAre;

struct LeagueListPopupTest : PopupFixture {
    LeagueListPopupTest() {
        UserDataManager& store = *UserDataManager::Instance();
        store.SetProfile(QVProfile{});
        LeaguesData leagues;
        // The leagues go in from lowest to highest, the reverse of the order shown. League 2 gets
        // no reward, while the others offer box id + 1 to the winner.
        for (int id = 1; id <= 6; ++id) {
            QVLeagueData league;
            league.Id = id;
            league.Title = "League " + std::to_string(id);
            if (id != 2) {
                LeagueReward prize;
                prize.Range = {1, 1};
                prize.BoxId = id + 1;
                league.Rewards = {prize};
            }
            leagues.Leagues.push_back(league);
        }
        store.SetLeagues(leagues);
    }
    LeagueListPopup& Open(int league, int last, bool promoted) {
        UserDataManager& store = *UserDataManager::Instance();
        store.Profile()->League = league;
        store.SetLastLeagueId(last);
        auto& popup = Make<LeagueListPopup>();
        popup.Init(promoted);
        popup.Show();
        return popup;
    }
    // A row's position is its top edge, so half a row height is taken off to reach the middle
    // where the arrow and frame stand. The result is 1 if no row has the id.
    static float CentreOf(const LeagueListPopup& popup, int id) {
        for (const auto& row : popup.Rows())
            if (row.LeagueId == id) return row.Item->GetNode().Position().y - LeagueListPopup::LIST_ITEM_HEIGHT / 2;
        return 1;
    }
};

TEST_F(LeagueListPopupTest, APromotionMovesTheMarksUpAndPassesTheLitCable) {
    auto& popup = Open(4, 3, true);
    finger->Seconds(1.5f);
    std::vector<int> ids;
    for (const auto& row : popup.Rows()) ids.push_back(row.LeagueId);
    EXPECT_THAT(ids, ElementsAre(6, 5, 4, 3, 2, 1));
    // After 1.5 seconds the marks still stand on the old league, and its id is still the stored
    // one; both change together with the move checked below.
    EXPECT_FLOAT_EQ(popup.MyLeagueArrow->Position().y, CentreOf(popup, 3));
    ASSERT_TRUE(popup.DefaultCableOnMyNewLeague);
    ASSERT_TRUE(popup.MyLeagueCableOnDefaultCable);
    EXPECT_EQ(UserDataManager::Instance()->LastLeagueId(), 3);
    finger->Seconds(3);
    EXPECT_FLOAT_EQ(popup.MyLeagueArrow->Position().y, CentreOf(popup, 4));
    EXPECT_FLOAT_EQ(popup.MyLeagueFrame->Position().y, CentreOf(popup, 4));
    // Both overlays fade out completely, which leaves the cables beneath them in view.
    EXPECT_FLOAT_EQ(popup.DefaultCableOnMyNewLeague->Opacity(), 0);
    EXPECT_FLOAT_EQ(popup.MyLeagueCableOnDefaultCable->Opacity(), 0);
    EXPECT_EQ(UserDataManager::Instance()->LastLeagueId(), 4);
    // The catalogue stays sorted for every later reader.
    EXPECT_EQ(UserDataManager::Instance()->Leagues()->Leagues.front().Id, 6);
}

TEST_F(LeagueListPopupTest, WithoutAPromotionOrAStoredLeagueTheMarksStayOnTheCurrentLeague) {
    struct Case {
        int last;
        bool promoted;
    };
    // The first case has an older league stored but no promotion. The second has a promotion but
    // no stored league, given as -1, so there is no place to start from.
    for (const Case c : {Case{3, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.last);
        auto& popup = Open(4, c.last, c.promoted);
        // A missing id is filled with the current league as soon as the popup opens, while a
        // stored one is kept for the time being.
        EXPECT_EQ(UserDataManager::Instance()->LastLeagueId(), c.last > 0 ? c.last : 4);
        finger->Seconds(4);
        EXPECT_FLOAT_EQ(popup.MyLeagueArrow->Position().y, CentreOf(popup, 4));
        EXPECT_FALSE(popup.DefaultCableOnMyNewLeague);
        EXPECT_EQ(UserDataManager::Instance()->LastLeagueId(), 4);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(LeagueListPopupTest, APromotionIntoTheHighestLeagueStillEndsStoredThere) {
    // League 6 is the top row, and here the cable overlay for the new league is not made; the
    // marks and the stored id must still arrive.
    auto& popup = Open(6, 5, true);
    finger->Seconds(5);
    EXPECT_FALSE(popup.DefaultCableOnMyNewLeague);
    EXPECT_FLOAT_EQ(popup.MyLeagueArrow->Position().y, CentreOf(popup, 6));
    EXPECT_EQ(UserDataManager::Instance()->LastLeagueId(), 6);
}

TEST_F(LeagueListPopupTest, ALeagueWithoutAWinnersPrizeShowsNoBox) {
    auto& popup = Open(1, 1, false);
    finger->Seconds(1.5f);
    for (const auto& row : popup.Rows()) {
        SCOPED_TRACE(row.LeagueId);
        // Without a reward the box id falls back to 1, so the hidden icon and not the id tells
        // that there is no prize.
        EXPECT_EQ(row.Item->BoxId(), row.LeagueId == 2 ? 1 : row.LeagueId + 1);
        EXPECT_EQ(row.Item->LeagueChestIcon->GetNode().IsActiveSelf(), row.LeagueId != 2);
        EXPECT_EQ(row.Item->LeagueTitle->GetText(), "LEAGUE " + std::to_string(row.LeagueId));
    }
}

TEST_F(LeagueListPopupTest, TheHeaderShadowFollowsTheScrollAndKeepsItsLastAlphaAtTheTop) {
    auto& popup = Open(1, 1, false);
    finger->Seconds(4);
    const float top = 0, quarterRow = LeagueListPopup::LIST_ITEM_HEIGHT / 4;
    popup.LeagueListContent->SetY(top + quarterRow);
    finger->Frames();
    // A quarter of a row gives half of that fraction as opacity, 0.25 / 2 = 0.125.
    EXPECT_NEAR(popup.HeaderShadow->Opacity(), 0.125f, 0.01f);
    popup.LeagueListContent->SetY(top);
    finger->Frames();
    // Back at the very top the shadow is not recalculated and stays at 0.125.
    EXPECT_NEAR(popup.HeaderShadow->Opacity(), 0.125f, 0.01f);
}

}  // namespace
}  // namespace qv
