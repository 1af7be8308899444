#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "popups/Shared/LeagueTable.h"

namespace qv {

class Node;
class UserLeagueData;

/// The player's climb in their league group after matches that earned league coins: the table opens on the old
/// standing, the player's row lifts, the coins are added to the store's group, and the row glides up while the rows
/// it passes step down. It then closes itself. However and whenever it closes, the coins are added exactly once.
/// Main thread only.
class LeagueRankUpdatePopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "LeaderboardRankUpdatePopup";
    /// The table's first row sits this far below the list's top.
    static constexpr float StartY = 75;

    Ref<Node> ScrollContent, Page;

    /// `deltaCoin`: the league coins won since the last visit to the menu.
    void Init(int deltaCoin);
    void Show();
    void UpdateUI();
    void AnimateRank();
    void CloseClicked();
    const LeagueTable& Table() const { return table; }
    bool CoinsAdded() const { return coinsAdded; }
    /// The seconds that a scroll of `distance` takes.
    static Seconds ClimbTime(float distance);

    void Start() override;
    void OnDestroy() override;

private:
    UserLeagueData* League() const;
    /// The list position that centres a row whose top is at local `y`.
    float CentredOn(float y) const;
    void AddCoinsOnce();
    void Climb();

    int deltaCoin = 0;
    std::string me;
    LeagueTable table;
    bool coinsAdded = false;
    float scrollHeight = 0;
};

void BuildLeaderboardRankUpdatePopup(Node& root);

}  // namespace qv
