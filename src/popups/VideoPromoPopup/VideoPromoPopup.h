#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "model/QVProductData.h"
#include "model/UserCampaignData.h"
#include "model/VideoPromoData.h"

namespace qv {

class Node;
class Picture;
class Text;

/// Coins for a rewarded video beside a campaign on sale, under a slowly turning light: watch the video, or buy the
/// product. The pages stay visible behind it. Nothing in the menu opens it yet. Main thread only.
class VideoPromoPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "VideoPromoPopup";

    Ref<Node> Light1, CampaignIcon, BottomRight, IAPBottomRight, BuyBtn;
    Ref<Text> VideoPromoCampaignTitle, OfferCampaignTitle, RemainingTime, IAPRemainingTime, OldOfferCost, NewOfferCost,
        IAPOfferOldPrice, IAPNewOffer;
    Ref<Picture> OldOfferCurrency, NewOfferCurrency;
    /// Shows the rewarded video and claims the coins when it has been watched; the advert service by default.
    std::function<void()> WatchVideo;

    void SetData(const VideoPromoData& videoPromo, const UserCampaignData& campaign);
    void PurchaseClicked();
    void WatchAdClicked();
    void PopupCloseButtonClicked();

    void Start() override;

private:
    void UpdateUI();
    void StartLight();

    VideoPromoData videoPromo;
    UserCampaignData campaign;
    std::optional<QVProductData> product;
};

void BuildVideoPromoPopup(Node& root);

}  // namespace qv
