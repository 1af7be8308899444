/*
 * Plays the player's climb through the league table when coins are won. Init stores the coins and
 * the player's id, Show draws the table as it stood before the coins, and a second later
 * AnimateRank enlarges the own row and starts Climb. Climb adds the coins, reads the new rank and
 * moves rows and scroll together, after which the popup closes itself. The coinsAdded flag ties
 * these paths together: whichever of climbing, closing or destruction comes first pays the coins,
 * and the others find it set.
 */
#include "popups/LeaderboardRankUpdatePopup/LeaderboardRankUpdatePopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "model/UserDataManager.h"

namespace qv {

void LeagueRankUpdatePopup::Start() {
    Setup();
}

void LeagueRankUpdatePopup::OnDestroy() {
    // A popup closed by the back key or torn down with the menu still owes the coins.
    AddCoinsOnce();
    QVPopupBase::OnDestroy();
}

void LeagueRankUpdatePopup::Init(int coins) {
    deltaCoin = coins;
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    me = profile ? profile->UId : std::string();
}

UserLeagueData* LeagueRankUpdatePopup::League() const {
    UserDataManager* store = UserDataManager::Instance();
    return store && store->LeagueData ? &store->LeagueData->UserLeague : nullptr;
}

// The flag is set before the league is looked up, so a call without a league or with no coins to
// add also uses up the single attempt.
void LeagueRankUpdatePopup::AddCoinsOnce() {
    if (coinsAdded) return;
    coinsAdded = true;
    if (UserLeagueData* league = League(); league && deltaCoin > 0) league->IncDeltaCoin(me, deltaCoin);
}

// Travels 1500 units a second within limits: 300 units would take 0.2 s and is raised to 0.6, 2400
// take 1.6 s, and 6000 are cut from 4 s to 2.
Seconds LeagueRankUpdatePopup::ClimbTime(float distance) {
    return Seconds{std::clamp(std::abs(distance) / 1500.0f, 0.6f, 2.0f)};
}

void LeagueRankUpdatePopup::Show() {
    QVPopupBase::Show([this] {
        UpdateUI();
        HideLoadingLayout();
        After(*this, 1s, [this] { AnimateRank(); });
    });
}

// Gives the content's y that puts a row in the middle of the page, kept within the scroll range.
// With a page of 1000 and a table of 3000, a row at -1200 gives 700, one at -200 stops at 0 and
// one at -2900 stops at 2000. A table shorter than the page gives 0.
float LeagueRankUpdatePopup::CentredOn(float y) const {
    const float page = Page ? Page->Size().y : 0;
    return std::max(std::min(scrollHeight - page, -page / 2 - y), 0.0f);
}

void LeagueRankUpdatePopup::UpdateUI() {
    const UserLeagueData* league = League();
    if (!league || !ScrollContent) {
        Log::Warning("The league climb opened without a league");
        return;
    }
    table = PlaceLeagueTable(*ScrollContent, *league, me, StartY, false);
    scrollHeight = table.Height;
    if (table.Me) ScrollContent->SetY(CentredOn(table.Me->GetNode().Position().y));
}

void LeagueRankUpdatePopup::AnimateRank() {
    // Coins already added mean that the popup is closing or the climb has begun, so there is
    // nothing left to play.
    if (closedCalled || coinsAdded) return;
    if (!table.Me) {
        Log::Warning("The player has no row in the league");
        AddCoinsOnce();
        After(*this, 2s, [this] { CloseClicked(); });
        return;
    }
    Animate(table.Me->GetNode(), *this).Scale(1.05f, 0.3s).Then([this] { Climb(); });
}

void LeagueRankUpdatePopup::Climb() {
    if (closedCalled || coinsAdded) return;
    LeaderboardUserItem& own = *table.Me;
    Node& ownNode = own.GetNode();
    ownNode.SetAsLastSibling();
    // Must come before the loop below, which takes the new rank from the player's place in the
    // updated data: index 4 means rank 5.
    AddCoinsOnce();
    UserLeagueData& league = *League();
    int newRank = own.GetRank();
    for (size_t i = 0; i < league.Data.size(); ++i) {
        if (league.Data[i].UId != me) continue;
        newRank = static_cast<int>(i) + 1;
        own.UpdateUser(league.Data[i]);
    }
    // Finds a node's place in table.All, or -1 if it isn't there.
    const auto at = [this](const Node& node) {
        for (size_t i = 0; i < table.All.size(); ++i)
            if (table.All[i].Get() == &node) return static_cast<int>(i);
        return -1;
    };
    const int a = at(ownNode);
    LeaderboardUserItem* target = nullptr;
    for (const auto& row : table.Rows)
        if (row && row.Get() != &own && row->GetRank() == newRank) {
            target = row.Get();
            break;
        }
    // Rows whose server rank differs from their place leave no row to take over: the count alone shows the climb.
    const int b = target ? at(target->GetNode()) : a;
    const float targetY = target ? target->GetNode().Position().y : ownNode.Position().y;
    const float scrollTo = CentredOn(targetY);
    const Seconds time = ClimbTime(scrollTo - ScrollContent->Position().y);
    const float step = LeaderboardUserItem::Height + RankingGap;
    // Each entry from the target's place up to the own row drops one step to make room. From place
    // 5 to 2, entries 4, 3 and 2 start after 0, 1/3 and 2/3 of the time, as the row reaches them.
    // With a equal to b the loop doesn't run, so nothing is divided by 0.
    for (int i = a - 1, k = 0; b < a && i >= b; --i, ++k) {
        const Ref<Node>& passed = table.All[i];
        const Seconds wait{time.count() * static_cast<float>(k) / static_cast<float>(a - b)};
        Animate(passed, *this).LocalY(passed->Position().y - step, 0.3s).Delay(wait);
    }
    Animate(ScrollContent, *this).LocalY(scrollTo, time);
    own.AnimateDeltaTrophyAndRank(newRank, time);
    Animate(ownNode, *this).LocalY(targetY, time).Then([this] {
        if (!table.Me) return;
        Animate(table.Me->GetNode(), *this).Scale(1.0f, 0.3s);
        After(*this, 2s, [this] { CloseClicked(); });
    });
}

// Both the timers and the player can lead here; the second call finds closedCalled set and does
// nothing.
void LeagueRankUpdatePopup::CloseClicked() {
    if (closedCalled) return;
    AddCoinsOnce();
    Hide(true);
}

}  // namespace qv
