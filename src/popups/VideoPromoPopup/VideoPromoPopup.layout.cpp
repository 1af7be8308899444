/*
 * Builds the popup's nodes under the given root and hands the parts that change at run time to the
 * `VideoPromoPopup` component. The frame holds a video panel above and the campaign below, with
 * the price area and the buy button at the foot. Texts start empty because `UpdateUI` writes them
 * later, and the buttons call straight into the component.
 */
#include "popups/VideoPromoPopup/VideoPromoPopup.h"

#include "engine/scene/Node.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/Shared/OfferBottom.h"

namespace qv {

void BuildVideoPromoPopup(Node& root) {
    root.Stretch();
    // Added before the rest, since the buttons bind to it and its references are filled in as the
    // nodes are made.
    auto& popup = root.Add<VideoPromoPopup>();
    auto frame = kit::Frame(root, {940, 1500}, kit::LocalizedUpper("campaign_special_offer")).At({0, -20});
    // The frame brings its own close button, found here by name. The result is dereferenced
    // untested, so the frame must contain a node called "Close".
    kit::Piece close =
        kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &VideoPromoPopup::PopupCloseButtonClicked);
    kit::CloseArms(close, popup.X1, popup.X2);

    // The video half: the reward for watching, on its own panel.
    auto video = kit::Panel(frame, {860, 500}, kit::Look::Claimable).Name("VideoPanel").At({0, 390});
    kit::Glow(video, 520, kit::palette::Reward).At({-250, 30});
    kit::Icon(video, "icons/symbol_video", {150, 150}).At({-270, 60});
    kit::Icon(video, "icons/coin", {110, 110}).At({-200, -10});
    popup.VideoPromoCampaignTitle =
        kit::Paragraph(video, "", {470, 220}, kit::TextRole::Heading).Name("VideoPromoCampaignTitle").At({150, 60});
    kit::Button(video, kit::Gold, kit::LocalizedUpper("video_promo_watch"))
        .Name("WatchBtn")
        .Size({420, 116})
        .At({150, -160})
        .OnClick(popup, &VideoPromoPopup::WatchAdClicked);

    // The campaign half, behind its turning light.
    popup.Light1 = kit::Rays(frame, 760).Name("Light1").At({0, -110});
    kit::Glow(frame, 700).At({0, -110}).Opacity(0.7f);
    // The coin pack is just the starting picture: `Start` hides the icon and `UpdateUI` chooses
    // what it shows.
    popup.CampaignIcon = kit::Icon(frame, "icons/pack_coin_3", {340, 340}).Name("CampaignIcon").At({0, -90});
    popup.OfferCampaignTitle =
        kit::Paragraph(frame, "", {860, 90}, kit::TextRole::Heading).Name("OfferCampaignTitle").At({0, 130});

    // Holds two variants, one for coin and gem prices and one for store prices. `UpdateUI`
    // switches between them, so each has its own references.
    OfferBottom bottom = BuildOfferBottom(frame, {0, -400});
    popup.BottomRight = bottom.Default;
    popup.OldOfferCost = bottom.OldPrice;
    popup.NewOfferCost = bottom.NewOffer;
    popup.RemainingTime = bottom.RemainingTime;
    popup.OldOfferCurrency = bottom.OldPriceCurrencyIcon;
    popup.NewOfferCurrency = bottom.CurrencyIcon;
    popup.IAPBottomRight = bottom.Store;
    popup.IAPOfferOldPrice = bottom.StoreOldPrice;
    popup.IAPNewOffer = bottom.StoreNewOffer;
    popup.IAPRemainingTime = bottom.StoreRemainingTime;

    // `UpdateUI` hides this button when there is no product or a store product has no readable
    // price.
    popup.BuyBtn = kit::Button(frame, kit::Go, kit::LocalizedUpper("video_promo_buy"))
                       .Name("BuyBtn")
                       .Size({480, 126})
                       .At({0, -620})
                       .OnClick(popup, &VideoPromoPopup::PurchaseClicked);
}

}  // namespace qv
