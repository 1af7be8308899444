/*
 * Builds the leaderboard's frame, tabs and three pages, and hands the nodes to LeaderboardPopup
 * through its Refs. The pages hang on a strip inside a clipped window, and the popup later spreads
 * them out and moves the strip. Lists start without rows, and the panels for empty pages start
 * hidden, until UpdateUI decides from the league data what to show.
 */
#include "popups/LeaderboardPopup/LeaderboardPopup.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Tabs.h"
#include "kit/Texts.h"
#include "popups/Shared/RowCulling.h"

namespace qv {
namespace {

constexpr Vec2 PanelSize{984, 1560}, PageSize{936, 1300};

using kit::Localized;

/// A large icon over a glow and two lines: what an empty page shows.
Node& EmptyPanel(Node& page, std::string_view icon, std::string_view title, std::string_view desc) {
    // The panel is as large as the page, so it stands in for the page's whole content. Both
    // callers rename it and switch it off.
    Node& panel = kit::Panel(page, PageSize).Name("Empty");
    kit::Glow(panel, 520, kit::palette::Nebula).At({0, 260});
    kit::Icon(panel, icon, {240, 240}).At({0, 260});
    kit::Label(panel, Localized(title), kit::TextRole::Heading).Size({820, 64}).At({0, 40});
    kit::Paragraph(panel, Localized(desc), {760, 160}, kit::TextRole::Body, kit::palette::TextSecondary).At({0, -90});
    return panel;
}

}  // namespace

void BuildLeaderboardPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<LeaderboardPopup>();
    kit::Dim(root);
    auto frame = kit::Frame(root, PanelSize, Localized("leaderboard")).At({0, -30});
    kit::CloseArms(frame, popup.X1, popup.X2);
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &LeaderboardPopup::CloseClicked);
    // The labels must keep the order of the Page enum, because the tapped index is used directly
    // as the page number.
    auto tabs = kit::TabBar(frame, {880, 104},
                            {Localized("leaderboard_top"), Localized("leaderboard_league"), Localized("friends")}, 1);
    popup.TopMenu = tabs.Top(112);

    Node& window = kit::Piece(frame.GetNode().AddChild("Pages")).Size(PageSize).Top(236);
    // The neighbouring pages lie outside this window, and the clip keeps them unseen until the
    // strip slides.
    window.Add<ClipRect>();
    popup.PagesContainer = kit::Piece(window.AddChild("Strip")).Size(PageSize);
    // Start and PageChanged compute their offsets from this width, so it has to match the real
    // page size.
    popup.PageWidth = PageSize.x;
    // The pages lie on top of each other until Start gives them their x positions.
    for (int i = 0; i < 3; ++i)
        popup.Pages[i] = kit::Piece(popup.PagesContainer->AddChild("Page" + std::to_string(i))).Size(PageSize);

    Node& top = *popup.Pages[LeaderboardPopup::Top50];
    popup.Lists[LeaderboardPopup::Top50] = kit::List(top, PageSize);
    CulledContent(*popup.Lists[LeaderboardPopup::Top50]);

    Node& league = *popup.Pages[LeaderboardPopup::League];
    // The league's header. FillLeague shows it together with the list below and hides both for a
    // player without an active league.
    auto head = kit::Panel(league, {PageSize.x, 190}, kit::Look::Special).Name("TopPanel").Top(0);
    popup.TopPanel = head;
    popup.LightImg = kit::Glow(head, 240, kit::palette::Me).Name("LightImg").Left(-20);
    // This sprite stays in place when the league's id has no picture between 1 and 10.
    popup.LeagueIcon = kit::Icon(head, "icons/league_1", {150, 150}).Left(30);
    popup.HeaderText =
        kit::Label(head, {}, kit::TextRole::Title).Size({520, 76}).Top(34).Left(200).Align(HAlign::Left).Shrinks();
    popup.Desc = kit::Label(head, {}, kit::TextRole::Body, kit::palette::TextSecondary)
                     .Size({520, 46})
                     .Top(112)
                     .Left(200)
                     .Align(HAlign::Left)
                     .Shrinks();
    kit::IconButton(head, kit::Blue, "icons/symbol_league")
        .Name("LadderBtn")
        .Size({120, 120})
        .Right(34)
        .OnClick(popup, &LeaderboardPopup::LeagueListClicked);
    // The header is 190 high and the list starts at 210, which leaves a gap of 20. Taking the same
    // 210 off the height makes the list end at the page's bottom edge: 1300 - 210 = 1090.
    popup.Lists[LeaderboardPopup::League] = kit::List(league, {PageSize.x, PageSize.y - 210}).Top(210);
    CulledContent(*popup.Lists[LeaderboardPopup::League]);
    Node& fresh = EmptyPanel(league, "icons/symbol_league", "league_new_user", "league_new_user_desc");
    fresh.SetName("NewUserPanel");
    fresh.SetActive(false);
    popup.NewUserPanel = fresh;

    Node& friends = *popup.Pages[LeaderboardPopup::Friends];
    // Holds both the list and the invite row, so one switch hides the two when there are no
    // friends.
    popup.FriendsList = kit::Piece(friends.AddChild("FriendsList")).Size(PageSize);
    // The 170 left free holds the invite row: 150 for its height, 6 below it and a gap of 14
    // above. A change to the row's size needs a change here too.
    popup.Lists[LeaderboardPopup::Friends] = kit::List(popup.FriendsList, {PageSize.x, PageSize.y - 170}).Top(0);
    CulledContent(*popup.Lists[LeaderboardPopup::Friends]);
    auto invite = kit::ListRow(popup.FriendsList, {PageSize.x - 40, 150}, kit::Look::Claimable).Name("Invite");
    popup.InviteItem = invite.Bottom(6);
    kit::Icon(invite, "icons/symbol_friends", {100, 100}).Left(30);
    kit::Label(invite, Localized("invite_friends"), kit::TextRole::Value)
        .Size({440, 56})
        .Left(150)
        .Align(HAlign::Left)
        .Shrinks();
    // The click belongs to this button, not to the whole row.
    kit::Button(invite, kit::Gold, Localized("invite"))
        .Size({240, 104})
        .Right(24)
        .OnClick(popup, &LeaderboardPopup::InviteClicked);
    // A child of the page and not of FriendsList, so it can show while that is hidden. FillFriends
    // moves the invite row into it.
    Node& lonely = EmptyPanel(friends, "icons/symbol_friends", "no_friends", "no_friends_desc");
    lonely.SetName("NoFriendsPanel");
    lonely.SetActive(false);
    popup.NoFriendsPanel = lonely;
    // Covers the frame until Show's callback has filled the pages and hides it.
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
