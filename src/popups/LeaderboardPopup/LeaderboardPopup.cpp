/*
 * Fills the three ranking pages once and slides between them. Start lays the pages side by side,
 * Show opens the popup and then calls UpdateUI, which places the rows from the store's LeagueData
 * through FillLeague and FillFriends. Tab taps arrive in PageChanged, which moves the whole strip.
 * Profile, invite and login requests go through the commands given to Init, while the league list
 * opens by notification.
 */
#include "popups/LeaderboardPopup/LeaderboardPopup.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "kit/Kit.h"
#include "kit/Tabs.h"
#include "kit/Texts.h"
#include "menu/widgets/LeagueListItem.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using kit::Localized;
using QVConstants::LeaderboardStatus;

void SetShown(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

std::string MyUId() {
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    return profile ? profile->UId : std::string();
}

}  // namespace

// Negative input counts as 0, and the minutes are always written, so the text is never empty. For
// 93784 seconds, t / 86400 gives 1 day, u is the remaining 7384, which gives 2 hours, and 184 / 60
// gives 3 minutes.
std::string RemainingTime(double seconds) {
    const long t = std::lround(std::max(0.0, seconds));
    const long u = std::lround(std::fmod(std::max(0.0, seconds), 86400.0));
    std::string text;
    if (t > 86399) text += Localized("days_short", {std::to_string(t / 86400)}) + " ";
    if (u >= 3600) text += Localized("hours_short", {std::to_string(u / 3600)}) + " ";
    return text + Localized("mins_short", {std::to_string(u % 3600 / 60)});
}

void LeaderboardPopup::Start() {
    Setup();
    // With a width of 936 the pages stand at -936, 0 and 936. Moving the strip by the opposite
    // amount brings a page into view, so the League page needs a strip x of 0.
    for (int i = 0; i < 3; ++i)
        if (Pages[i]) Pages[i]->SetX(PageWidth * static_cast<float>(i) - PageWidth);
    if (TopMenu) TopMenu->onSelect = [this](int index) { PageChanged(index); };
    if (PagesContainer) PagesContainer->SetX(PageWidth * (1.0f - static_cast<float>(page)));
}

// Call this before the pages fill: UpdateUI copies OpenProfile into the rows once, so commands set
// later wouldn't reach them.
void LeaderboardPopup::Init(Commands wired) {
    commands = std::move(wired);
}

void LeaderboardPopup::Show(Callback onShown) {
    QVPopupBase::Show([this, onShown = std::move(onShown)] {
        UpdateUI();
        HideLoadingLayout();
        Invoke(onShown);
    });
}

void LeaderboardPopup::UpdateUI() {
    if (built) return;
    // Set before the data is checked, so an opening without league data also counts as built and
    // later calls do nothing.
    built = true;
    if (TopMenu) TopMenu->Select(page);
    const UserDataManager* store = UserDataManager::Instance();
    if (!store || !store->LeagueData) {
        Log::Warning("The leaderboard opened without league data");
        SetShown(TopPanel, false);
        SetShown(NewUserPanel, true);
        SetShown(NoFriendsPanel, true);
        return;
    }
    const LeagueData& data = *store->LeagueData;
    if (Node* content = Lists[Top50] ? kit::ListContent(*Lists[Top50]) : nullptr) {
        tables[Top50] = PlaceRanking(*content, data.Top50, MyUId());
        PinOwnRow(*Lists[Top50], *content->Parent(), tables[Top50], commands.OpenProfile);
    }
    FillLeague(data.UserLeague);
    FillFriends(data);
    for (const LeagueTable& table : tables)
        for (const auto& row : table.Rows)
            if (row) row->OpenProfile = commands.OpenProfile;
}

// Shows either the new-user panel or the header with its list. Any status other than active takes
// the first way and leaves the table empty.
void LeaderboardPopup::FillLeague(const UserLeagueData& league) {
    if (league.Status != LeaderboardStatus::active) {
        SetShown(NewUserPanel, true);
        SetShown(TopPanel, false);
        SetShown(Lists[League], false);
        return;
    }
    SetShown(NewUserPanel, false);
    SetShown(TopPanel, true);
    SetShown(Lists[League], true);
    UserDataManager* store = UserDataManager::Instance();
    std::string title;
    if (const LeaguesData* leagues = store ? store->Leagues() : nullptr)
        for (const QVLeagueData& entry : leagues->Leagues)
            if (entry.Id == league.League) title = entry.Title;
    if (title.empty()) Log::Warning("League {} is not in the catalogue", league.League);
    if (HeaderText) HeaderText->SetText(ExtensionMethods::ToQVUpper(title));
    // An id outside 1 to 10 keeps the sprite that the layout set.
    if (LeagueIcon && league.League >= 1 && league.League <= 10)
        LeagueIcon->SetSprite("icons/league_" + std::to_string(league.League));
    // Only the colour follows the league; the glow keeps the alpha it already has.
    if (LightImg) LightImg->SetColor(LeagueLight(league.League).WithAlpha(LightImg->GetColor().a));
    // ResetTime is on the same epoch clock in seconds, so the difference is the time left. It is
    // worked out at filling and doesn't count down.
    if (Desc)
        Desc->SetText(Localized("remaining_time", {RemainingTime(league.ResetTime - QVConstants::GetEpochTimeSec())}));
    if (Node* content = Lists[League] ? kit::ListContent(*Lists[League]) : nullptr) {
        tables[League] = PlaceLeagueTable(*content, league, MyUId(), 0);
        PinOwnRow(*Lists[League], *content->Parent(), tables[League], commands.OpenProfile);
    }
}

void LeaderboardPopup::FillFriends(const LeagueData& data) {
    // A missing SocialLoggedIn command counts as logged out, which hides the invite.
    const bool social = commands.SocialLoggedIn && commands.SocialLoggedIn();
    SetShown(InviteItem, social);
    const bool none = data.Friends.empty();
    SetShown(NoFriendsPanel, none);
    SetShown(FriendsList, !none);
    if (none) {
        // The invite is the way out of an empty list, so it moves into the panel.
        if (InviteItem && NoFriendsPanel) {
            // The row starts as a child of FriendsList, which was just hidden, and would stay out
            // of sight there.
            InviteItem->SetParent(*NoFriendsPanel);
            kit::Piece(*InviteItem).Bottom(40);
        }
        return;
    }
    if (Node* content = Lists[Friends] ? kit::ListContent(*Lists[Friends]) : nullptr) {
        tables[Friends] = PlaceRanking(*content, data.Friends, MyUId());
        PinOwnRow(*Lists[Friends], *content->Parent(), tables[Friends], commands.OpenProfile);
    }
}

// Accepts 0 to 2 and ignores the rest. Page 0 slides the strip to 936, page 1 to 0 and page 2 to
// -936.
void LeaderboardPopup::PageChanged(int value) {
    if (closedCalled || value < 0 || value > 2) return;
    page = value;
    // The comparison keeps a change that came from the tab bar from being sent back to it.
    if (TopMenu && TopMenu->Selected() != page) TopMenu->Select(page);
    // Stops a slide still under way, so that quick taps don't leave two tweens pulling the strip
    // to different places.
    pageTween.Cancel();
    if (PagesContainer)
        pageTween =
            Animate(PagesContainer, *this).LocalX(PageWidth * (1.0f - static_cast<float>(page)), 0.5s).Ease(OutQuint);
}

void LeaderboardPopup::CloseClicked() {
    if (closedCalled) return;
    Hide(true);
}

void LeaderboardPopup::InviteClicked() {
    if (closedCalled) return;
    if (commands.InviteFriends) commands.InviteFriends();
}

// Only posts the request to navigate; the popup doesn't hide itself here.
void LeaderboardPopup::LeagueListClicked() {
    if (closedCalled) return;
    NotificationCenter::Post(this, QVConstants::NotifType::NavigateToMenu,
                             std::vector<int>{static_cast<int>(QVConstants::NavigationType::league_details), 0});
}

}  // namespace qv
