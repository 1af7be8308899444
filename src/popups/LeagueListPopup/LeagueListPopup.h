#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"

namespace qv {

class LeagueListItem;
class Node;

/// Every league of the catalogue as a chain, the highest on top, with a frame and an arrow on the player's league.
/// After a promotion the marks start on the league left behind and climb to the new one while the lit cable passes
/// from the old link to the new; the new league is then stored as seen, also when it is the highest. Main thread
/// only.
class LeagueListPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "LeagueListPopup";
    static constexpr float LIST_ITEM_HEIGHT = 240, LIST_ITEM_SPACING = 15;

    Ref<Node> LeagueListContent, Viewport, MyLeagueArrow, MyLeagueFrame;
    /// Darkens the list's top edge once the rows have scrolled under it.
    Ref<Node> HeaderShadow;
    /// The two cable layers that fade during the promotion move; null where there is none.
    Ref<Node> DefaultCableOnMyNewLeague, MyLeagueCableOnDefaultCable;

    void Init(bool promoted);
    void Show();
    void UpdateUI();
    void BackClicked();
    /// The header's shadow follows how far the list has scrolled down, up to full at two rows; at the top it keeps
    /// what it had.
    void OnScroll();
    /// A row of the ladder with the league it stands for.
    struct Row {
        int LeagueId = 0;
        Ref<LeagueListItem> Item;
    };
    const std::vector<Row>& Rows() const { return rows; }
    int MyLastLeagueId() const { return myLastLeagueId; }

    void Start() override;

private:
    void FocusMyLeague(Callback done);
    void StartLeagueChangedAnimation(Callback done);
    void ArrowAnim();
    void FrameAnim();
    void CreateCable(float top, bool intoLast, bool intoNew);

    std::vector<Row> rows;
    Ref<LeagueListItem> myNewLeagueItem;
    int myLeagueId = 0, myLastLeagueId = 0;
    bool isMyLeaguePromoted = false;
    float myLeagueArrowY = 0, contentHeight = 0, contentFirstPositionY = 0;
};

/// A link between two rows; lit for the player's path.
Node& BuildLeagueCable(Node& parent, bool lit, float top);
void BuildLeagueListPopup(Node& root);

}  // namespace qv
