/*
 * Builds the popup's node tree and gives the component references to what it drives: the scrolling
 * view, the culled content and the loading overlay.
 */
#include "popups/LeaderboardRankUpdatePopup/LeaderboardRankUpdatePopup.h"

#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/Shared/RowCulling.h"

namespace qv {
namespace {

using kit::Localized;

}  // namespace

void BuildLeaderboardRankUpdatePopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<LeagueRankUpdatePopup>();
    kit::Dim(root);
    auto frame = kit::Frame(root, {984, 1560}, Localized("league_climb")).At({0, -30});
    kit::CloseArms(frame, popup.X1, popup.X2);
    // The frame has to contain a node named "Close", because the result of Find is dereferenced at
    // once; the same holds for "View" below.
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &LeagueRankUpdatePopup::CloseClicked);
    kit::Label(frame, Localized("league_climb_desc"), kit::TextRole::Body, kit::palette::TextSecondary)
        .Size({860, 50})
        .Top(100);
    auto list = kit::List(frame, {936, 1340}).Top(180);
    popup.Page = *list.GetNode().Find("View");
    popup.ScrollContent = CulledContent(list);
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
