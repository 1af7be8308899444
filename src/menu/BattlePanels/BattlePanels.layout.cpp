/*
 * Builds the battle page's offer, missions and league panels in code. Each builder adds a node to
 * the page, places it, attaches the panel's behaviour and hands it references to the children it
 * will later change. Children are drawn in the order they are added, so backgrounds come before
 * icons and texts. Texts created empty are left for the behaviours to fill.
 */
#include "menu/BattlePanels/BattlePanels.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/ProgressBar.h"
#include "kit/Texts.h"
#include "kit/Turning.h"
#include "menu/widgets/Place.h"

namespace qv {
namespace {

using kit::Localized;

/// League titles come from the server and may be long: they wrap onto a second line and shrink to their box.
void Shrinks(const Ref<Text>& text, bool wrap) {
    // The style is read, changed and set back, so whatever else the kit gave the text is kept.
    TextStyle style = text->Style();
    style.shrinkToFit = true;
    style.wrap = wrap;
    text->SetStyle(style);
}

}  // namespace

OfferPanel& BuildOfferPanel(Node& page) {
    Node& node = page.AddChild("OfferPanel");
    node.SetSize({200, 230});
    menu::PlaceCentre(kit::Piece(node), 116, 440);
    auto& offer = node.Add<OfferPanel>();
    offer.Light1 = kit::Rays(node, 300, kit::palette::Reward).Name("Light1").At({0, 20});
    // The panel turns its light itself, so that it pauses and stops with the panel.
    offer.Light1->Get<kit::Turning>()->Destroy();
    auto box = kit::Icon(node, "icons/box_5", {170, 170}).Name("Box").At({0, 20});
    // The button sits on the box, not on the whole panel, so the box's picture has to take the
    // pointer itself.
    box.GetNode().Add<Button>().OnClick(offer, &OfferPanel::BtnClicked);
    box.GetNode().Get<Picture>()->SetTakesPointer(true);
    kit::Tag(node, Localized("offer_tag"), kit::Red).At({0, -52});
    offer.RemainingTimeText =
        kit::Label(node, "", kit::TextRole::Caption, kit::palette::Text).Name("RemainingTime").Size({200, 36});
    offer.RemainingTimeText->GetNode().SetPosition({0, -96});
    return offer;
}

DailyMissionsBar& BuildDailyMissionsBar(Node& page) {
    const Vec2 size{520, 124};
    Node& node = page.AddChild("Missions");
    node.SetSize(size);
    menu::Place(kit::Piece(node), 28, 176);
    auto& bar = node.Add<DailyMissionsBar>();
    auto back = kit::Panel(node, size).Name("MainBg");
    back.GetNode().Stretch();
    bar.MainBg = Ref<Picture>(back.GetNode().Get<Picture>());
    // Added over the plain background but before the contents, so it can cover the one without
    // hiding the other.
    bar.ActiveBack = kit::Panel(node, size, kit::Look::Claimable).Name("ActiveBack");
    bar.ActiveBack->Stretch();
    // A tap anywhere on the bar does the same as the claim button below.
    node.Add<Button>().OnClick(bar, &DailyMissionsBar::DailyMissionsClicked);
    kit::Icon(node, "icons/symbol_missions", {100, 100}).At({-192, 0});
    auto title = kit::Label(node, Localized("daily_missions_title"), kit::TextRole::Heading).Size({200, 44});
    Ref<Text> words = title.At({-32, 26}).Align(HAlign::Left).Shrinks();
    // A heading a size smaller, to fit beside the icon.
    TextStyle smaller = words->Style();
    smaller.size = 36;
    words->SetStyle(smaller);
    auto progress = kit::Progress(node, 200).Name("Progress").At({-32, -26});
    bar.Progress = Ref<kit::ProgressBar>(progress.GetNode().Get<kit::ProgressBar>());
    // The progress bar's own figure, not a second text: whatever writes to one changes the other.
    bar.PercentText = bar.Progress->Figure;
    auto claim =
        kit::Button(node, kit::Gold, Localized("claim")).Name("ClaimBtn").Size({DailyMissionsBar::ClaimWidth, 84});
    claim.At({150, 0}).OnClick(bar, &DailyMissionsBar::DailyMissionsClicked);
    kit::Badge(claim).At({76, 36});
    bar.ClaimBtn = claim;
    // Shares the claim button's right edge: 150 + 85 and 160 + 75 both come to 235 from the
    // centre.
    bar.NextMissionText =
        kit::Label(node, "", kit::TextRole::Value, kit::palette::TextSecondary).Name("NextMission").Size({150, 50});
    bar.NextMissionText->GetNode().SetPosition({160, 0});
    return bar;
}

LeagueBar& BuildLeagueBar(Node& page) {
    const Vec2 size{358, 124};
    Node& node = page.AddChild("League");
    node.SetSize(size);
    // The missions bar spans 28 to 548 and this one 572 to 930, a gap of 24 between them.
    menu::Place(kit::Piece(node), 572, 176);
    auto& bar = node.Add<LeagueBar>();
    kit::Panel(node, size, kit::Look::Special).GetNode().Stretch();
    node.Add<Button>().OnClick(bar, &LeagueBar::OnLeagueClicked);
    bar.Icon = kit::Icon(node, "icons/league_1", {88, 88}).Name("Icon").At({-122, 0});
    // The title's box reaches from -34 to 34 and the rank's from -54 to -18, so they overlap at
    // first. Raised by RankShownY, 16, the title ends at -18, just where the rank begins.
    bar.LeagueText = kit::Label(node, "", kit::TextRole::Value).Name("LeagueText").Size({228, 68}).At({34, 0});
    bar.RankText = kit::Label(node, "", kit::TextRole::Caption, kit::palette::TextSecondary)
                       .Name("RankText")
                       .Size({228, 36})
                       .At({34, -36});
    kit::Icon(node, "icons/symbol_chevron", {32, 32}).At({164, 0});
    Shrinks(bar.LeagueText, true);
    Shrinks(bar.RankText, false);
    return bar;
}

}  // namespace qv
