/*
 * Builds the ladder popup's fixed parts and the cables that the list adds at run time. The two
 * marks are created hidden inside the scrolled content, so they move with the rows; UpdateUI
 * places and shows them once it finds the player's league.
 */
#include "popups/LeagueListPopup/LeagueListPopup.h"

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {
namespace {

constexpr float RowWidth = 896;

using kit::Localized;

}  // namespace

Node& BuildLeagueCable(Node& parent, bool lit, float top) {
    Node& cable = parent.AddChild(lit ? "LitCable" : "Cable");
    // The cable is 15 + 60 = 75 high and starts 30 above the gap, so it reaches 30 under the row
    // on either side: for a gap from 240 to 255 it spans 210 to 285.
    kit::Piece(cable).Size({26, LeagueListPopup::LIST_ITEM_SPACING + 60}).At({-RowWidth / 2 + 140, 0}).Top(top - 30);
    auto& picture = cable.Add<Picture>("ui/progress_fill_violet");
    if (lit) picture.SetSprite("ui/progress_fill_cyan");
    picture.SetTakesPointer(false);
    // Under the rows, so that a cable seems to run behind them.
    cable.SetAsFirstSibling();
    return cable;
}

void BuildLeagueListPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<LeagueListPopup>();
    kit::Dim(root);
    auto frame = kit::Frame(root, {984, 1560}, Localized("leagues")).At({0, -30});
    kit::CloseArms(frame, popup.X1, popup.X2);
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &LeagueListPopup::BackClicked);
    auto list = kit::List(frame, {936, 1420}).Top(110);
    popup.Viewport = *list.GetNode().Find("View");
    Node& content = *kit::ListContent(list);
    popup.LeagueListContent = content;
    // A child of the view and not of the content, so it stays at the top edge while the rows
    // scroll.
    Node& shadow = popup.Viewport->AddChild("HeaderShadow");
    shadow.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 48});
    auto& shade = shadow.Add<Picture>();
    shade.SetColor(kit::palette::Abyss.WithAlpha(0.7f));
    shade.SetTakesPointer(false);
    // Starts transparent, since OnScroll first sets an opacity once the list has moved down.
    shadow.SetOpacity(0);
    popup.HeaderShadow = shadow;
    Node& mark = content.AddChild("MyLeagueFrame");
    kit::Piece(mark).Size({RowWidth + 28, LeagueListPopup::LIST_ITEM_HEIGHT + 28});
    // Anchored to the content's top but pivoted at its centre, so the y that UpdateUI computes for
    // a row's middle can be used directly.
    mark.SetAnchors({0.5f, 1}).SetPivot({0.5f, 0.5f});
    mark.Add<Picture>("ui/row_green").SetColor(kit::palette::Reward);
    mark.Get<Picture>()->SetTakesPointer(false);
    mark.SetActive(false);
    popup.MyLeagueFrame = mark;
    Node& arrow = kit::Icon(content, "icons/symbol_chevron", {100, 100}).Name("MyLeagueArrow");
    arrow.SetAnchors({0, 1}).SetPivot({0.5f, 0.5f}).SetX(26);
    arrow.SetActive(false);
    popup.MyLeagueArrow = arrow;
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
