/*
 * Builds the look of the league list's three kinds of objects: player rows, prize bands and zone
 * markers. Each builder places its node with the top edge at the given offset, registers it with
 * RowCulling and returns it, or its component, for the caller to fill. The caller moves on by the
 * fixed height of each kind, so a builder must keep its node within that height's slot. Rows and
 * boxes get their tap handlers here, while the data and the choice of visible icons come later
 * through SetData.
 */
#include "popups/Shared/LeagueTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/Shared/RowCulling.h"

namespace qv {
namespace {

// Shared by rows, bands and markers, so that their edges line up.
constexpr float RowWidth = 896, MarkerHeight = 64;

using kit::Localized;

/// A picture that answers taps, for a box that opens its contents.
template <class T>
void Tappable(const Ref<Picture>& picture, T& owner, void (T::*method)()) {
    picture->SetTakesPointer(true);
    picture->GetNode().Add<Button>().OnClick(WhileAlive(owner, [&owner, method] { (owner.*method)(); }));
}

}  // namespace

// Lets the code that stacks the table move on by the marker height, which is private to this file.
float LeagueMarkerHeight() {
    return MarkerHeight;
}

LeaderboardUserItem& BuildLeaderboardUserItem(Node& parent, float top) {
    Node& row = kit::ListRow(parent, {RowWidth, LeaderboardUserItem::Height}).Name("Ranked").Top(top);
    RowCulling::Track(row);
    auto& item = row.Add<LeaderboardUserItem>();
    row.Add<Button>().OnClick(WhileAlive(item, [&item] { item.Clicked(); }));
    // A thin strip at the left edge, tinted in the zone colour by UpdateUI. It takes no pointer,
    // so it does not catch taps meant for the row.
    item.Border = kit::Piece(row.AddChild("Border")).Size({12, 88}).Left(14);
    item.Border->Add<Picture>("ui/divider").SetTakesPointer(false);
    item.BoxImg = kit::Icon(row, "icons/box_1", {96, 96}).Name("Box").Left(34);
    Tappable(item.BoxImg, item, &LeaderboardUserItem::BoxClicked);
    item.RankText = kit::Label(row, {}, kit::TextRole::Value).Size({110, 56}).Left(140).Align(HAlign::Center).Shrinks();
    // Centred on the rank label: 155 + 40 and 140 + 55 both give 195, so the crown stands exactly
    // where the number would.
    item.ChrownImg = kit::Icon(row, "icons/symbol_crown", {80, 80}).Name("Crown").Left(155);
    item.BarImg = kit::Piece(row.AddChild("BarImg")).Size({126, 40}).Left(256);
    // Ends at 396 + 230 = 626, just where the score icon begins, as 896 - 200 - 70 is also 626. A
    // wider nickname would run under the icon.
    item.NicknameText =
        kit::Label(row, {}, kit::TextRole::Value).Size({230, 56}).Left(396).Align(HAlign::Left).Shrinks().Plain();
    // Both score icons sit in the same place; SetData shows the coin for a league and the trophy
    // for a plain ranking.
    item.TrophyIcon = kit::Icon(row, "icons/trophy", {70, 70}).Name("TrophyIcon").Right(200);
    item.CoinIcon = kit::Icon(row, "icons/coin", {70, 70}).Name("CoinIcon").Right(200);
    item.TrophyText =
        kit::Label(row, {}, kit::TextRole::Value).Size({170, 56}).Right(30).Align(HAlign::Right).Shrinks();
    return item;
}

LeaderboardPrizeSection& BuildLeaderboardPrizeSection(Node& parent, float top) {
    // The well is 10 lower than the band's slot and starts 5 further down, which leaves 5 units
    // free above and below it. Callers still move on by the full 96.
    Node& band = kit::Well(parent, {RowWidth, LeaderboardPrizeSection::Height - 10}, true).Name("Prizes").Top(top + 5);
    RowCulling::Track(band);
    auto& section = band.Add<LeaderboardPrizeSection>();
    section.BoxImg = kit::Icon(band, "icons/box_1", {96, 96}).Name("Box").Left(40);
    Tappable(section.BoxImg, section, &LeaderboardPrizeSection::BoxClicked);
    section.RangeText = kit::Label(band, {}, kit::TextRole::Value, kit::palette::Reward)
                            .Size({640, 56})
                            .Left(170)
                            .Align(HAlign::Left)
                            .Shrinks();
    return section;
}

Node& BuildLeagueMarker(Node& parent, LeagueTable::Marker marker, float top) {
    using Marker = LeagueTable::Marker;
    // In this choice and the three below, whatever is neither promotion nor relegation gets the
    // look of the line that ends the prizes. A new marker kind needs its own case in all four.
    const char* key = marker == Marker::Promotion    ? "league_promotion_zone"
                      : marker == Marker::Relegation ? "league_relegation_zone"
                                                     : "league_no_prizes";
    const Color color = marker == Marker::Promotion    ? kit::palette::Positive
                        : marker == Marker::Relegation ? kit::palette::Negative
                                                       : kit::palette::TextSecondary;
    const char* sign = marker == Marker::Promotion    ? "ui/trend_up"
                       : marker == Marker::Relegation ? "ui/trend_down"
                                                      : "ui/trend_level";
    Node& node = parent.AddChild(marker == Marker::Promotion    ? "PromotionZone"
                                 : marker == Marker::Relegation ? "RelegationZone"
                                                                : "NoPainZone");
    kit::Piece(node).Size({RowWidth, MarkerHeight}).Top(top);
    RowCulling::Track(node);
    // The half transparent rule runs across the marker, and the plate with its sign and text sits
    // centred on it.
    kit::Piece(node.AddChild("Rule"))
        .Size({RowWidth - 40, 4})
        .At({0, 0})
        .GetNode()
        .Add<Picture>()
        .SetColor(color.WithAlpha(0.5f));
    Node& plate = kit::Piece(node.AddChild("Plate")).Size({460, 52}).At({0, 0});
    plate.Add<Picture>("ui/well_pill");
    kit::Icon(plate, sign, {40, 40}).Left(24);
    kit::Label(plate, Localized(key), kit::TextRole::Caption, color).Size({380, 44}).Left(66);
    return node;
}

}  // namespace qv
