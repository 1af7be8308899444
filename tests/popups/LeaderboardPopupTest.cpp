/*
 * Checks the leaderboard popup's three pages, the league, the top fifty and the friends, together
 * with the text for the remaining time. A test fills the fixture's league data, and Open copies it
 * into the user data manager before it builds the popup, so changes to the data must come before
 * Open. The league table is then compared as a string of letters, one for each row, marker or
 * prize band, while single rows are checked for colour, box, rank and skin. Callbacks given to the
 * popup record opened profiles and invitations.
 */
#include <gmock/gmock.h>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/TooltipData.h"
#include "kit/Kit.h"
#include "kit/Tabs.h"
#include "model/BoxPosibilities.h"
#include "model/UserDataManager.h"
#include "popups/LeaderboardPopup/LeaderboardPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using QVConstants::LeaderboardStatus;
using QVConstants::NotifType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Green marks rows in the promotion zone and red those in the relegation zone; yellow borders the
// player's own row when it is in neither.
constexpr Color Green = Color::Hex(0x43EE7C), Red = Color::Hex(0xD1545E), Yellow = Color::Hex(0xEB891A);

// Builds n players in falling order of trophies and coins, so the list is already ranked: player 3
// has 5000 - 30 = 4970 trophies. meAt is a place counted from 1, and the default 0 matches nobody.
// Rank and SelectedBar keep their defaults unless a test sets them.
std::vector<LeagueUser> Users(int n, int meAt = 0) {
    std::vector<LeagueUser> users;
    for (int i = 1; i <= n; ++i) {
        LeagueUser u;
        u.UId = i == meAt ? "me" : "u" + std::to_string(i);
        u.Nickname = "Player " + std::to_string(i);
        u.Trophy = 5000 - i * 10;
        u.DeltaCoin = 900 - i * 10;
        users.push_back(u);
    }
    return users;
}

// Both ends of the range are included; equal ends make a prize for a single place.
LeagueReward Prize(int first, int last, int box) {
    LeagueReward r;
    r.Range = {first, last};
    r.BoxId = box;
    return r;
}

struct LeaderboardPopupTest : PopupFixture {
    // The strings are loaded with short formats so that the countdown can be compared as plain
    // text. The player's id is "me", the id that Users gives to the place meAt.
    LeaderboardPopupTest()
        : PopupFixture(R"({"items": [{"key": "days_short", "value": "{0}d"}, {"key": "hours_short", "value": "{0}h"},
            {"key": "mins_short", "value": "{0}m"}, {"key": "remaining_time", "value": "Ends in {0}"}]})") {
        UserDataManager& store = *UserDataManager::Instance();
        store.SetProfile(QVProfile{});
        store.Profile()->UId = "me";
        LeaguesData leagues;
        QVLeagueData gold;
        gold.Id = 3;
        gold.Title = "Gold";
        leagues.Leagues = {gold};
        store.SetLeagues(leagues);
        data.UserLeague.Status = LeaderboardStatus::active;
        data.UserLeague.League = 3;
        // The 20 extra seconds keep the countdown at 1d 2h 5m although a moment passes before it
        // is drawn; without them it could already read 4m.
        data.UserLeague.ResetTime = QVConstants::GetEpochTimeSec() + 86400 + 2 * 3600 + 5 * 60 + 20;
    }
    // Hands the popup a copy of the data, so later edits to the fixture's data do not reach it.
    // The third callback reads social when it is called, not when it is set. One second lets the
    // opening finish.
    LeaderboardPopup& Open() {
        UserDataManager::Instance()->LeagueData = data;
        auto& popup = Make<LeaderboardPopup>();
        popup.Init({[this](const std::string& uid) { opened.push_back(uid); }, [this] { ++invites; },
                    [this] { return social; }});
        popup.Show();
        finger->Seconds(1);
        return popup;
    }
    /// What follows each row in placing order: "r" row, "P" promotion, "R" relegation, "N" no pain, "S" prizes.
    static std::string Sequence(const LeagueTable& table) {
        // Only the four names tested here are told apart, and a node with another name counts as a
        // prize band. The letters follow the order of table.All, so the string shows where each
        // marker falls between the rows.
        std::string out;
        for (const auto& node : table.All) {
            const std::string& name = node->Name();
            out += name == "Ranked"           ? "r"
                   : name == "PromotionZone"  ? "P"
                   : name == "RelegationZone" ? "R"
                   : name == "NoPainZone"     ? "N"
                                              : "S";
        }
        return out;
    }
    LeagueData data;
    std::vector<std::string> opened;
    int invites = 0;
    // The answer of the popup's third callback; set it before Open.
    bool social = true;
};

TEST_F(LeaderboardPopupTest, TheLeagueShowsItsZonesAndMarkersWhereThePercentagesFall) {
    // Twenty percent of 30 gives 6 promoted places. Fifteen percent gives 4.5, and the fraction is
    // dropped, so the last 4 places, 27 to 30, go down and the marker stands after row 26.
    data.UserLeague.Data = Users(30);
    data.UserLeague.Promotion = 20;
    data.UserLeague.Relegation = 15;
    auto& popup = Open();
    const LeagueTable& table = popup.Table(LeaderboardPopup::League);
    EXPECT_EQ(Sequence(table), std::string(6, 'r') + "P" + std::string(20, 'r') + "R" + std::string(4, 'r'));
    for (int r = 1; r <= 30; ++r) {
        const Color shown = table.Rows[r - 1]->NicknameText->GetColor();
        SCOPED_TRACE(r);
        if (r <= 6)
            EXPECT_EQ(shown, Green);
        else if (r >= 27)
            EXPECT_EQ(shown, Red);
        else
            EXPECT_EQ(shown, Color::White);
    }
    EXPECT_EQ(popup.HeaderText->GetText(), "GOLD");
    EXPECT_EQ(popup.Desc->GetText(), "Ends in 1d 2h 5m");
    // The league is ranked by coins, so its rows show the coin icon in place of the trophy.
    EXPECT_TRUE(table.Rows[0]->CoinIcon->IsActiveSelf());
    EXPECT_FALSE(table.Rows[0]->TrophyIcon->IsActiveSelf());
}

TEST_F(LeaderboardPopupTest, PrizeBandsAndTheirBoxesFollowTheRewardRanges) {
    data.UserLeague.Data = Users(25);
    // Prizes for a single place sit on the row itself, while longer ranges get a band before their
    // first row: one before row 4 and one before row 11. Prizes end at place 20, so the no pain
    // marker follows row 20 and five rows come after it.
    data.UserLeague.Rewards = {Prize(1, 1, 5), Prize(2, 2, 4), Prize(3, 3, 3), Prize(4, 10, 2), Prize(11, 20, 1)};
    auto& popup = Open();
    const LeagueTable& table = popup.Table(LeaderboardPopup::League);
    EXPECT_EQ(Sequence(table), "rrrS" + std::string(7, 'r') + "S" + std::string(10, 'r') + "N" + std::string(5, 'r'));
    std::vector<int> boxes;
    for (const auto& row : table.Rows) boxes.push_back(row->BoxId());
    // Row 4 lies inside a band, so the row has no box of its own: its id is -1 and the picture is
    // hidden.
    EXPECT_THAT(std::vector<int>(boxes.begin(), boxes.begin() + 4), ElementsAre(5, 4, 3, -1));
    EXPECT_FALSE(table.Rows[3]->BoxImg->GetNode().IsActiveSelf());

    // No promotion that rounds to a place, no relegation at all: no markers and no coloured rows.
    popup.GetNode().Destroy();
    finger->Frames();
    data.UserLeague.Data = Users(7);
    data.UserLeague.Rewards = {};
    // Ten percent of 7 players is 0.7, which leaves no promoted place once the fraction is
    // dropped.
    data.UserLeague.Promotion = 10;
    data.UserLeague.Relegation = 0;
    const LeagueTable& small = Open().Table(LeaderboardPopup::League);
    EXPECT_EQ(Sequence(small), "rrrrrrr");
    for (const auto& row : small.Rows) EXPECT_EQ(row->NicknameText->GetColor(), Color::White);
}

TEST_F(LeaderboardPopupTest, BandsAndTheLastMarkerMayFollowTheLastRow) {
    struct Case {
        int rows;
        std::vector<LeagueReward> rewards;
        std::string sequence;
    };
    // In the first case places 1 to 3 carry their boxes on the rows and the band for 4 to 10 still
    // shows, though nobody stands in it. In the second the band for 2 to 4 follows row 1, and the
    // no pain marker closes the table after row 4.
    const Case cases[] = {
        {3, {Prize(1, 1, 5), Prize(2, 2, 4), Prize(3, 3, 3), Prize(4, 10, 2)}, "rrrS"},  // a band past the group
        {4, {Prize(1, 1, 5), Prize(2, 4, 4)}, "rSrrrN"},                                 // prizes reach the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        data.UserLeague.Data = Users(c.rows);
        data.UserLeague.Rewards = c.rewards;
        auto& popup = Open();
        EXPECT_EQ(Sequence(popup.Table(LeaderboardPopup::League)), c.sequence);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(LeaderboardPopupTest, APrizeBandsBoxTellsWhatItHoldsInATooltip) {
    // Listening for the shop pack note as well proves that the click raises the tooltip and not
    // that popup.
    heard->Listen({NotifType::ShowToolTip, NotifType::ShowShopPackDetailsPopup});
    BoxPosibilities boxes;
    BoxPosibility silver;
    silver.Id = 2;
    silver.Title = "Silver";
    boxes.Boxes = {silver};
    Store().SetBoxPosibilities(boxes);
    data.UserLeague.Data = Users(12);
    // The prize for place 1 goes on its row, so the range 2 to 10 makes the only node named
    // Prizes.
    data.UserLeague.Rewards = {Prize(1, 1, 2), Prize(2, 10, 2)};
    auto& popup = Open();
    auto* band = popup.Lists[LeaderboardPopup::League]->FindAnywhere("Prizes")->Get<LeaderboardPrizeSection>();
    ASSERT_NE(band, nullptr);
    band->BoxClicked();
    finger->Frames(2);
    ASSERT_THAT(heard->Types(), ElementsAre(NotifType::ShowToolTip));
    // The tooltip must point at the band's own box picture, compared here by address.
    EXPECT_EQ(heard->notes[0].DataAs<TooltipData>().Obj.Get(), &band->BoxImg->GetNode());
}

TEST_F(LeaderboardPopupTest, EveryRankingRowShowsThePlayersBarSkinAndTheNameAsTyped) {
    data.Top50 = Users(2);
    // The other players keep the default bar, which is drawn as skins/menu_1.
    data.Top50[1].SelectedBar = 27;
    // A nickname is typed by a player, so the tag has to appear as text; the check below is that
    // the label has markup off.
    data.Top50[1].Nickname = "<color=red>ace";
    data.Friends = Users(1);
    data.UserLeague.Data = Users(1);
    auto& popup = Open();
    struct Case {
        LeaderboardPopup::Page page;
        int row;
        std::string sprite;
    };
    const Case cases[] = {{LeaderboardPopup::Top50, 0, "skins/menu_1"},
                          {LeaderboardPopup::Top50, 1, "skins/menu_27"},
                          {LeaderboardPopup::League, 0, "skins/menu_1"},
                          {LeaderboardPopup::Friends, 0, "skins/menu_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite + " on page " + std::to_string(c.page));
        const LeaderboardUserItem& row = *popup.Table(c.page).Rows[c.row];
        ASSERT_EQ(row.BarImg->Children().size(), 1u);
        const Node& bar = *row.BarImg->Children().front();
        ASSERT_NE(bar.Get<Picture>()->GetSprite(), nullptr);
        EXPECT_EQ(bar.Get<Picture>()->GetSprite()->name, c.sprite);
        // The skin may not be wider than its frame; half a unit is allowed for rounding.
        EXPECT_LE(bar.ScreenRect().width, row.BarImg->ScreenRect().width + 0.5f);
        EXPECT_FALSE(row.NicknameText->Style().markup);
    }
}

TEST_F(LeaderboardPopupTest, APassiveLeagueShowsOnlyTheNewcomerPanel) {
    data.UserLeague.Status = LeaderboardStatus::passive;
    // The group has players on purpose: a passive status must keep the table empty even when there
    // are rows to build.
    data.UserLeague.Data = Users(5);
    auto& popup = Open();
    EXPECT_TRUE(popup.NewUserPanel->IsActiveSelf());
    EXPECT_FALSE(popup.TopPanel->IsActiveSelf());
    EXPECT_FALSE(popup.Lists[LeaderboardPopup::League]->IsActiveSelf());
    EXPECT_TRUE(popup.Table(LeaderboardPopup::League).Rows.empty());
}

TEST_F(LeaderboardPopupTest, TopRanksShowTheServersPlaceAndTheFirstWearsTheCrown) {
    data.Top50 = Users(3);
    // The server's rank wins over the position in the list, so the second row reads "120." and not
    // "2.".
    data.Top50[1].Rank = 120;
    auto& popup = Open();
    const LeagueTable& top = popup.Table(LeaderboardPopup::Top50);
    EXPECT_TRUE(top.Rows[0]->ChrownImg->IsActiveSelf());
    // The crown takes the place of the number, so the first row hides its rank text.
    EXPECT_FALSE(top.Rows[0]->RankText->GetNode().IsActiveSelf());
    EXPECT_EQ(top.Rows[1]->RankText->GetText(), "120.");
    EXPECT_FALSE(top.Rows[1]->ChrownImg->IsActiveSelf());
    EXPECT_EQ(top.Rows[2]->TrophyText->GetText(), "4970");
    top.Rows[2]->Clicked();
    EXPECT_THAT(opened, ElementsAre("u3"));
}

TEST_F(LeaderboardPopupTest, NoFriendsShowsThePanelWithTheInviteInsideIt) {
    auto& popup = Open();
    EXPECT_TRUE(popup.NoFriendsPanel->IsActiveSelf());
    EXPECT_FALSE(popup.FriendsList->IsActiveSelf());
    // With no friends the invite item is moved under the empty panel, so it can only be seen while
    // that panel is active.
    EXPECT_EQ(popup.InviteItem->Parent(), popup.NoFriendsPanel.Get());
    EXPECT_TRUE(popup.InviteItem->IsActiveSelf());
    popup.InviteClicked();
    EXPECT_EQ(invites, 1);
    popup.GetNode().Destroy();
    finger->Frames();

    // Turning social off hides the invite even though the list now has friends.
    social = false;
    data.Friends = Users(2);
    auto& some = Open();
    EXPECT_FALSE(some.NoFriendsPanel->IsActiveSelf());
    EXPECT_FALSE(some.InviteItem->IsActiveSelf());
    EXPECT_EQ(some.Table(LeaderboardPopup::Friends).Rows.size(), 2u);
}

TEST_F(LeaderboardPopupTest, TabsSlideTheStripAndTheOwnRowPinsWhileOutOfView) {
    // Place 40 of 50 lies below the first screenful, so the own row starts out of view and its
    // copy is pinned.
    data.Top50 = Users(50, 40);
    auto& popup = Open();
    EXPECT_FLOAT_EQ(popup.PagesContainer->Position().x, 0);
    popup.PageChanged(LeaderboardPopup::Top50);
    finger->Seconds(0.6f);
    // The strip moves to the right by one page width, so the top page lies to the left of the
    // league.
    EXPECT_FLOAT_EQ(popup.PagesContainer->Position().x, popup.PageWidth);
    Node& copy = *popup.Lists[LeaderboardPopup::Top50]->Find("PinnedMe");
    EXPECT_TRUE(copy.IsActiveSelf());
    EXPECT_LT(copy.Position().y, 0);  // pinned at the foot
    Node& content = *kit::ListContent(*popup.Lists[LeaderboardPopup::Top50]);
    // Row positions fall below zero as the list goes down, so lifting the content by the row's
    // depth less 300 puts the row 300 under the top edge. A row at -4000, for example, needs the
    // content at 3700.
    content.SetY(-popup.Table(LeaderboardPopup::Top50).Me->GetNode().Position().y - 300);
    finger->Frames(3);
    EXPECT_FALSE(copy.IsActiveSelf());
}

TEST_F(LeaderboardPopupTest, TheOwnRowsPinnedCopyWearsTheRowsZoneColours) {
    // Thirty places: 1-6 promote, 27-30 go down.
    struct Case {
        int place;
        Color border, nickname;
    };
    // Place 15 is in neither zone, so the border is yellow while the nickname stays white; in the
    // zones both take the zone's colour.
    const Case cases[] = {{3, Green, Green}, {15, Yellow, Color::White}, {28, Red, Red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        data.UserLeague.Data = Users(30, c.place);
        data.UserLeague.Promotion = 20;
        data.UserLeague.Relegation = 15;
        auto& popup = Open();
        Node& pinned = *popup.Lists[LeaderboardPopup::League]->Find("PinnedMe");
        const auto& copy = *pinned.Get<LeaderboardUserItem>();
        ASSERT_TRUE(copy.Border->IsActiveSelf());
        EXPECT_EQ(copy.Border->Get<Picture>()->GetColor(), c.border);
        EXPECT_EQ(copy.NicknameText->GetColor(), c.nickname);
        const LeaderboardUserItem& row = *popup.Table(LeaderboardPopup::League).Me;
        // The row in the table must agree with its pinned copy.
        EXPECT_EQ(row.NicknameText->GetColor(), c.nickname);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST(RemainingTimeTest, LeavesOutTheEmptyParts) {
    // This test has no fixture, so it clears the services itself, loads the three strings it needs
    // and clears them again at the end so that they do not reach later tests.
    QVServices::ResetAll();
    QVLocalizationManager::Instance()->Load(R"({"items": [{"key": "days_short", "value": "{0}d"},
        {"key": "hours_short", "value": "{0}h"}, {"key": "mins_short", "value": "{0}m"}]})");
    EXPECT_EQ(RemainingTime(86400 + 7200 + 300), "1d 2h 5m");
    EXPECT_EQ(RemainingTime(59 * 60), "59m");
    // Two days and one minute have no whole hours, so that part is left out. A time already past
    // is shown as "0m" rather than as a negative or an empty text.
    EXPECT_EQ(RemainingTime(2 * 86400 + 60), "2d 1m");
    EXPECT_EQ(RemainingTime(-5), "0m");
    QVServices::ResetAll();
}

}  // namespace
}  // namespace qv
