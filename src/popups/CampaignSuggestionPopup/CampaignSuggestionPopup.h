#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "model/QVProductData.h"
#include "model/UserCampaignData.h"

namespace qv {

class Node;
class Picture;
class Text;

/// One campaign: a shop product at a discount for a limited time, with the old and the new price, the time left,
/// the product's picture and a title that says what it holds; its button starts the purchase and closes the popup.
/// The pages stay visible behind it. A product that the catalogue lacks shows the popup's own texts, and a store
/// product without a price cannot be bought. Main thread only.
class CampaignSuggestionPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "CampaignSuggestionPopup";
    enum class CampaignType { NONE = 0, PROGRESS_PACK = 1, CREDITS = 2, ARENA_UNLOCK = 3 };
    static constexpr Vec2 UNLOCKED_ARENA_PACKAGE_ICON_SIZE{840, 640};
    static constexpr float UNLOCKED_ARENA_PACK_CONTENT_POSITION_DIFF = 120;
    /// The larger picture rises a little further than the title.
    static constexpr float UNLOCKED_ARENA_PACK_ICON_POSITION_DIFF = UNLOCKED_ARENA_PACK_CONTENT_POSITION_DIFF + 42;
    static constexpr float PACKAGE_CONTENT_COUNT_4_AND_5_POSITION_DIFF = 20;

    Ref<Node> CampaignIcon, PackContentContainer, PackContentsContainer, DefaultBottom, IAPBottom, BuyBtn;
    Ref<Text> CampaignTitle, CampaignDesc, OldPrice, NewOffer, RemainingTime, IAPOldPrice, IAPNewOffer,
        IAPRemainingTime;
    Ref<Picture> CurrencyIcon, OldPriceCurrencyIcon;
    /// The light behind the hero and the picture of what the product holds, until the product's own picture has
    /// come; it rises with that picture when the popup lists a pack's contents.
    Ref<Node> Hero;
    Ref<Picture> CampaignArt;
    std::vector<Ref<Node>> ContentRows;
    std::vector<Ref<Text>> PackContents;

    /// Classifies the campaign, draws it and slides the popup in.
    void SetData(const UserCampaignData& data);
    void UpdateUI(CampaignType type);
    /// Both price areas' time text, computed once when the popup opens.
    void SetRemainingTimeText(double endsAt);
    void PurchaseClicked();
    void PopupCloseButtonClicked();

    CampaignType Type() const { return campaignType; }
    bool IsIAP() const { return isIAP; }

    static CampaignType Classify(const QVProductData& product);
    /// The first campaign of the profile that is neither bought nor over.
    static std::optional<UserCampaignData> LiveCampaign();

    void Start() override;

private:
    void DrawArenaUnlock(const QVProductData& product);
    void DownloadPicture(const QVProductData& product);

    UserCampaignData campaignData;
    std::optional<QVProductData> productData;
    CampaignType campaignType = CampaignType::NONE;
    bool isIAP = false;
    bool hasData = false;
};

void BuildCampaignSuggestionPopup(Node& root);

}  // namespace qv
