/*
 * Builds the offer popup and hands its parts to the component, which fills them once it has a
 * campaign. The variants are all built together and overlap: the contents list lies over the
 * description, and the large picture over the box in the hero. The list and the large picture
 * start hidden, and the component later shows what the offer needs.
 */
#include "popups/CampaignSuggestionPopup/CampaignSuggestionPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/Shared/OfferBottom.h"

namespace qv {
namespace {

// With two labels a row this gives six reward slots.
constexpr int Rows = 3;
// Shared by the hero and CampaignIcon, so that the downloaded picture appears where the box was.
constexpr float HeroY = 330;

}  // namespace

void BuildCampaignSuggestionPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<CampaignSuggestionPopup>();
    auto frame = kit::Frame(root, {940, 1440}, kit::LocalizedUpper("campaign_special_offer")).At({0, -20});
    kit::Piece close =
        kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &CampaignSuggestionPopup::PopupCloseButtonClicked);
    kit::CloseArms(close, popup.X1, popup.X2);
    kit::Tag(frame, kit::LocalizedUpper("offer_tag"), kit::Red).At({-330, 560});

    // The hero: rays and light behind the product's own picture, which replaces the box once it has come.
    Node& hero = frame.GetNode().AddChild("Hero");
    kit::Piece(hero).At({0, HeroY});
    popup.Hero = Ref<Node>(&hero);
    kit::Rays(hero, 760).Opacity(0.6f);
    kit::Glow(hero, 820);
    popup.CampaignArt = kit::Icon(hero, "icons/box_5", {380, 380}).Name("CampaignArt");
    // A child of the frame and not of the hero, so moving the hero does not carry it along;
    // DrawArenaUnlock shifts the two separately.
    auto icon = kit::Icon(frame, "icons/box_5", {600, 400}).Name("CampaignIcon").At({0, HeroY}).Active(false);
    popup.CampaignIcon = icon;

    popup.CampaignTitle =
        kit::Paragraph(frame, "", {860, 130}, kit::TextRole::Heading).Name("CampaignTitle").At({0, 60});
    popup.CampaignDesc = kit::Paragraph(frame, "", {800, 110}, kit::TextRole::Body, kit::palette::TextSecondary)
                             .Name("CampaignDesc")
                             .At({0, -70});

    auto contents = kit::Well(frame, {860, 250}).Name("PackContentContainer").At({0, -120}).Active(false);
    popup.PackContentContainer = contents;
    // An inner node holds the rows, so the list can be shifted without moving the well behind it.
    Node& list = contents.GetNode().AddChild("PackContentsContainer");
    list.SetSize({860, 250});
    popup.PackContentsContainer = Ref<Node>(&list);
    for (int row = 0; row < Rows; ++row) {
        Node& line = list.AddChild("Row" + std::to_string(row));
        line.SetSize({860, 70});
        // The rows sit at 80, 0 and -80, from top to bottom.
        kit::Piece(line).At({0, 80.0f - 80.0f * static_cast<float>(row)});
        popup.ContentRows.emplace_back(&line);
        // Left before right, row by row, because DrawArenaUnlock pairs slots and rewards by index:
        // the third reward, index 2, lands on the left of Row1.
        for (int side = 0; side < 2; ++side)
            popup.PackContents.emplace_back(
                kit::Label(line, "", kit::TextRole::Value).Size({400, 56}).At({side == 0 ? -210.0f : 210.0f, 0}));
    }

    // One call yields both price areas; UpdateUI shows Default or Store according to isIAP.
    OfferBottom bottom = BuildOfferBottom(frame, {0, -400});
    popup.DefaultBottom = bottom.Default;
    popup.OldPrice = bottom.OldPrice;
    popup.NewOffer = bottom.NewOffer;
    popup.RemainingTime = bottom.RemainingTime;
    popup.CurrencyIcon = bottom.CurrencyIcon;
    popup.OldPriceCurrencyIcon = bottom.OldPriceCurrencyIcon;
    popup.IAPBottom = bottom.Store;
    popup.IAPOldPrice = bottom.StoreOldPrice;
    popup.IAPNewOffer = bottom.StoreNewOffer;
    popup.IAPRemainingTime = bottom.StoreRemainingTime;

    popup.BuyBtn = kit::Button(frame, kit::Go, kit::LocalizedUpper("campaign_buy"))
                       .Name("BuyBtn")
                       .Size({520, 130})
                       .At({0, -590})
                       .OnClick(popup, &CampaignSuggestionPopup::PurchaseClicked);
}

}  // namespace qv
