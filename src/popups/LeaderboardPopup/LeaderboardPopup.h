#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVPopupBase.h"
#include "popups/Shared/LeagueTable.h"

namespace qv {

class Node;
class Picture;
class Text;
class LeagueData;
namespace kit {
class Tabs;
}

/// The three rankings on a sliding strip: the global top by trophies, the player's league group with its zones and
/// prizes, and the friends. Tabs slide between them; the league opens first. Pages are filled once, from the store's
/// league data, when the popup has slid in. A row opens that player's profile. Main thread only.
class LeaderboardPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "LeaderboardPopup";
    enum Page { Top50 = 0, League = 1, Friends = 2 };

    /// What the pages ask of the menu and the social network.
    struct Commands {
        std::function<void(const std::string& uid)> OpenProfile;
        std::function<void()> InviteFriends;
        std::function<bool()> SocialLoggedIn;
    };

    Ref<kit::Tabs> TopMenu;
    Ref<Node> PagesContainer;
    std::array<Ref<Node>, 3> Pages;
    std::array<Ref<Node>, 3> Lists;
    Ref<Node> TopPanel, NewUserPanel, NoFriendsPanel, InviteItem, FriendsList;
    /// The league's badge and the light behind it, by league.
    Ref<Picture> LeagueIcon, LightImg;
    Ref<Text> HeaderText, Desc;
    float PageWidth = 936;

    void Init(Commands commands);
    /// Slides in and fills the pages; `onShown` runs after.
    void Show(Callback onShown = {});
    void UpdateUI();
    void PageChanged(int page);
    int ShownPage() const { return page; }
    void CloseClicked();
    void InviteClicked();
    void LeagueListClicked();
    const LeagueTable& Table(Page which) const { return tables[which]; }

    void Start() override;

private:
    void FillLeague(const UserLeagueData& league);
    void FillFriends(const LeagueData& data);

    Commands commands;
    std::array<LeagueTable, 3> tables;
    int page = League;
    bool built = false;
    Tween pageTween;
};

/// "1d 2h 5m", leaving out the days and hours that are 0.
std::string RemainingTime(double seconds);
void BuildLeaderboardPopup(Node& root);

}  // namespace qv
