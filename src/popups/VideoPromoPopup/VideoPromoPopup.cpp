/*
 * Fills the popup from a promo and a campaign, and carries out its two choices, watching and
 * buying. `SetData` copies both records, looks the campaign's product up in the catalogue and
 * keeps a copy of it. It then has `UpdateUI` write the texts and pictures and passes `StartLight`
 * to `Show`. `Start` must have run before that, because it hides the icon and shrinks the light
 * that these steps bring out. Watching and buying both end in `Hide` and do nothing once
 * `closedCalled` is set.
 */
#include "popups/VideoPromoPopup/VideoPromoPopup.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVConstants.h"
#include "kit/Texts.h"
#include "menu/widgets/OfferTexts.h"
#include "model/ProductsData.h"
#include "model/UserDataManager.h"
#include "net/AdManager.h"
#include "net/HTTPAPI.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

using QVConstants::Currency;
using QVConstants::RewardType;

constexpr const char* Placement = "video_promo";

// A text the layout did not supply is passed over, so callers need no test of their own.
void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The colour tag wraps the formatted count alone, so the rest of the localized title keeps its own
// colour.
std::string Highlight(int amount) {
    return "<color=#44ee7c>" + QVConstants::FormatGameCurrency(amount) + "</color>";
}

}  // namespace

void VideoPromoPopup::Start() {
    Setup();
    // `StartLight` grows the light from this zero scale to full size.
    if (Light1) Light1->SetScale(0);
    hidePageView = false;
    // Hidden until `UpdateUI` knows a coin or gem reward or a downloaded picture arrives;
    // otherwise the layout's coin pack would show for every product.
    if (CampaignIcon) CampaignIcon->SetActive(false);
    // A `WatchVideo` assigned before `Start` is kept.
    if (!WatchVideo)
        WatchVideo = [] {
            AdManager* ads = AdManager::Instance();
            if (!ads) return;
            // The reward callback is registered before the video starts. It captures nothing of
            // the popup, which `WatchAdClicked` hides right after this call, and looks the socket
            // up again when the reward comes.
            ads->SubscribeToRewarded(
                [] {
                    if (WSAPI* ws = WSAPI::Instance()) ws->ClaimVideoPromo();
                },
                {}, {});
            ads->ShowVideo(Placement);
        };
}

void VideoPromoPopup::SetData(const VideoPromoData& promo, const UserCampaignData& offer) {
    videoPromo = promo;
    campaign = offer;
    UserDataManager* store = UserDataManager::Instance();
    const ProductsData* products = store ? store->Products() : nullptr;
    const QVProductData* found = products ? products->Find(offer.ProductId) : nullptr;
    // A missing product is not fatal: the popup still opens, with the video half alone.
    if (!found) Log::Warning("Campaign product {} is not in the catalogue", offer.ProductId);
    // Kept by value, so the popup does not depend on the catalogue's record staying where it is.
    product = found ? std::optional<QVProductData>(*found) : std::nullopt;
    UpdateUI();
    Show(WhileAlive(*this, [this] { StartLight(); }));
}

// Grows the light in one second, then turns and pulses it without end. The loops wait for the
// growth because the pulse runs between the full scale reached there and 0.7, and two tweens would
// otherwise drive the scale at once.
void VideoPromoPopup::StartLight() {
    if (!Light1) return;
    Animate(Light1, *this).Scale(1, 1s).Ease(OutQuint).Then([this] {
        Animate(Light1, *this).RotateBy(180, 40s).Loops(-1);
        Animate(Light1, *this).Scale(0.7f, 5s).Loops(-1, LoopMode::PingPong);
    });
}

void VideoPromoPopup::UpdateUI() {
    SetText(VideoPromoCampaignTitle, kit::Localized("video_promo_title", {Highlight(videoPromo.Amount)}));
    // False without a product too, so both bottoms are then hidden; with a product exactly one of
    // them shows.
    const bool isIAP = product && product->Currency == Currency::iap;
    if (BottomRight) BottomRight->SetActive(product && !isIAP);
    if (IAPBottomRight) IAPBottomRight->SetActive(isIAP);
    if (!product) {
        if (BuyBtn) BuyBtn->SetActive(false);
        return;
    }
    // The first reward alone picks the title and the built-in icon. Any other reward type leaves
    // the title as it was.
    const Reward* first = product->Content.empty() ? nullptr : &product->Content.front();
    if (first && first->RewardType == RewardType::coin)
        SetText(OfferCampaignTitle, kit::Localized("credit_campaign_title_in_video_promo", {Highlight(first->Amount)}));
    else if (first && first->RewardType == RewardType::gem)
        SetText(OfferCampaignTitle, kit::Localized("gem_campaign_title_in_video_promo", {Highlight(first->Amount)}));
    // Both bottoms get the same text, since either may be the visible one.
    const std::string left =
        ExtensionMethods::ToQVUpper(offer::TimeLeft(campaign.EndsAt, offer::TimeParts::AllNonZero));
    SetText(RemainingTime, left);
    SetText(IAPRemainingTime, left);
    if (isIAP) {
        // The store's price comes as text; `price` stays empty when that text is missing or yields
        // no number, and the old price then stays empty as well.
        const std::optional<double> price = product->IapCost ? offer::ReadPrice(*product->IapCost) : std::nullopt;
        // A store product without its price cannot be bought.
        if (BuyBtn) BuyBtn->SetActive(price.has_value());
        const std::optional<double> old = price ? offer::OldPrice(*price, product->Discount) : std::nullopt;
        if (IAPOfferOldPrice) IAPOfferOldPrice->GetNode().SetActive(old.has_value());
        SetText(IAPOfferOldPrice, old ? offer::FormatPrice(*old) + " " + product->IapCurrency.value_or("") : "");
        // The current price is the store's own text with its currency, while the old one is
        // calculated and formatted here.
        SetText(IAPNewOffer, price ? product->IapCost.value_or("") + " " + product->IapCurrency.value_or("") : "");
    } else {
        // Any currency other than coins is shown with the gem icon here, store products having
        // gone the other way.
        const bool coins = product->Currency == Currency::coin;
        SetText(NewOfferCost, QVConstants::FormatGameCurrency(product->Cost));
        const std::optional<double> old = offer::OldPrice(product->Cost, product->Discount);
        if (OldOfferCost) OldOfferCost->GetNode().SetActive(old.has_value());
        if (OldOfferCurrency) OldOfferCurrency->GetNode().SetActive(old.has_value());
        // A steep discount of a large price must not run past what a count can hold.
        const double shown = old ? std::min(*old, static_cast<double>(std::numeric_limits<int>::max())) : 0;
        SetText(OldOfferCost, old ? QVConstants::FormatGameCurrency(static_cast<int>(shown)) : std::string());
        if (OldOfferCurrency) OldOfferCurrency->SetSprite(coins ? "icons/coin" : "icons/gem");
        if (NewOfferCurrency) NewOfferCurrency->SetSprite(coins ? "icons/coin" : "icons/gem");
    }
    // The built-in picture shows at once and remains if the download below brings nothing.
    if (CampaignIcon && first && (first->RewardType == RewardType::coin || first->RewardType == RewardType::gem)) {
        if (auto* picture = CampaignIcon->Get<Picture>())
            picture->SetSprite(first->RewardType == RewardType::coin ? "icons/pack_coin_3" : "icons/pack_gem_3");
        CampaignIcon->SetActive(true);
    }
    HTTPAPI* http = HTTPAPI::Instance();
    if (!http || product->ImgUrl.empty()) return;
    // The answer may come after this method has returned, so the icon is tested again inside. A
    // null sprite leaves the current picture alone; a good one replaces it at its own size and
    // shows the icon even for rewards without a built-in picture.
    http->DownloadSprite(product->ImgUrl, WhileAlive(*this, [this](const Sprite* sprite) {
                             if (!sprite || !CampaignIcon) return;
                             if (auto* picture = CampaignIcon->Get<Picture>()) {
                                 picture->SetSprite(sprite);
                                 picture->SetNativeSize();
                             }
                             CampaignIcon->SetActive(true);
                         }));
}

void VideoPromoPopup::WatchAdClicked() {
    if (closedCalled) return;
    if (WatchVideo) WatchVideo();
    Hide(true);
}

// Passes just the product's id on to the store code. Without a product the click does nothing and
// the popup stays open.
void VideoPromoPopup::PurchaseClicked() {
    if (closedCalled || !product) return;
    if (UserDataManager* store = UserDataManager::Instance()) store->ShopItemClicked(product->ProductId);
    Hide(true);
}

void VideoPromoPopup::PopupCloseButtonClicked() {
    Hide(true);
}

}  // namespace qv
