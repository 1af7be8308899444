/*
 * Draws a limited-time offer for one shop product and starts its purchase. SetData copies the
 * campaign, looks up its product and classifies it by content; UpdateUI then fills the matching
 * price area, the picture and the title, and DrawArenaUnlock adds the list of a pack's rewards.
 * Start picks a campaign itself when SetData has not run before it. The product's own picture
 * comes through a callback and takes the place of the one drawn first.
 */
#include "popups/CampaignSuggestionPopup/CampaignSuggestionPopup.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVConstants.h"
#include "kit/Texts.h"
#include "menu/widgets/OfferTexts.h"
#include "menu/widgets/RewardArt.h"
#include "model/ProductsData.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/HTTPAPI.h"

namespace qv {
namespace {

using QVConstants::Currency;
using QVConstants::RewardType;

constexpr const char* Green = "<color=#44ee7c>";
constexpr const char* EndColor = "</color>";

// An unbound reference is skipped, so a layout without this text still works.
void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void Activate(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

std::string Highlight(const std::string& text) {
    return Green + text + EndColor;
}

/// The store price and currency in the smaller size after it.
std::string WithCurrency(const std::string& price, const QVProductData& product) {
    return price + "<size=50>" + product.IapCurrency.value_or("") + "</size>";
}

}  // namespace

// The number of rewards decides before their kind: two or more make an arena pack, even if both
// are boxes. A single box is a progress pack and a single coin reward a credit offer. An empty
// product or another single reward gives NONE, for which UpdateUI still draws the prices and
// picture but leaves title and description as they are.
CampaignSuggestionPopup::CampaignType CampaignSuggestionPopup::Classify(const QVProductData& product) {
    if (product.Content.size() > 1) return CampaignType::ARENA_UNLOCK;
    if (product.Content.empty()) return CampaignType::NONE;
    switch (product.Content.front().RewardType) {
        case RewardType::box: return CampaignType::PROGRESS_PACK;
        case RewardType::coin: return CampaignType::CREDITS;
        default: return CampaignType::NONE;
    }
}

std::optional<UserCampaignData> CampaignSuggestionPopup::LiveCampaign() {
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    if (!p) return std::nullopt;
    // Read once, so that the whole list is judged against the same moment.
    const double now = QVConstants::GetEpochTimeSec();
    const auto found = std::ranges::find_if(p->Campaigns, [now](const UserCampaignData& c) { return c.IsLive(now); });
    if (found == p->Campaigns.end()) return std::nullopt;
    // Returned as a copy, so the caller's campaign does not depend on the profile's list staying
    // as it is.
    return *found;
}

void CampaignSuggestionPopup::Start() {
    Setup();
    // The menu stays in sight behind the offer.
    hidePageView = false;
    // Opened by the menu without a campaign, it offers the one the menu would have chosen.
    if (!hasData)
        if (std::optional<UserCampaignData> live = LiveCampaign()) SetData(*live);
}

void CampaignSuggestionPopup::SetData(const UserCampaignData& data) {
    // Records that a campaign was given, not that its product was found, so Start does not replace
    // a campaign whose product is missing.
    hasData = true;
    campaignData = data;
    campaignType = CampaignType::NONE;
    UserDataManager* store = UserDataManager::Instance();
    const ProductsData* products = store ? store->Products() : nullptr;
    const QVProductData* product = products ? products->Find(data.ProductId) : nullptr;
    // The product is kept by value, so later drawing and the purchase check need no pointer into
    // the catalogue.
    productData = product ? std::optional<QVProductData>(*product) : std::nullopt;
    if (!product) Log::Warning("Campaign product {} is not in the catalogue", data.ProductId);
    if (productData) {
        campaignType = Classify(*productData);
        isIAP = productData->Currency == Currency::iap;
    }
    // Also runs without a product, because UpdateUI is what hides the buy button in that case.
    UpdateUI(campaignType);
}

void CampaignSuggestionPopup::UpdateUI(CampaignType type) {
    // The contents list and the large picture start hidden on each draw; DrawArenaUnlock and
    // DownloadPicture bring them back when they apply.
    Activate(PackContentContainer, false);
    Activate(CampaignIcon, false);
    Activate(DefaultBottom, !isIAP);
    Activate(IAPBottom, isIAP);
    // Returns before the time, prices and texts are touched, so these keep what they held.
    if (!productData) {
        Activate(BuyBtn, false);
        return;
    }
    const QVProductData& product = *productData;
    SetRemainingTimeText(campaignData.EndsAt);
    if (isIAP) {
        // A price that is missing and one that cannot be read end up the same: no value, no buy
        // button and empty price texts.
        const std::optional<double> price = product.IapCost ? offer::ReadPrice(*product.IapCost) : std::nullopt;
        // Without the store's price there is nothing to pay.
        Activate(BuyBtn, price.has_value());
        const std::optional<double> old = price ? offer::OldPrice(*price, product.Discount) : std::nullopt;
        if (IAPOldPrice) IAPOldPrice->GetNode().SetActive(old.has_value());
        SetText(IAPOldPrice, old ? WithCurrency(offer::FormatPrice(*old), product) : std::string());
        // The new price is the store's own text, unchanged; the number read from it serves only to
        // check it and to work out the old price.
        SetText(IAPNewOffer, price ? WithCurrency(product.IapCost.value_or(""), product) : std::string());
    } else {
        const std::optional<double> old = offer::OldPrice(product.Cost, product.Discount);
        if (OldPrice) OldPrice->GetNode().SetActive(old.has_value());
        if (OldPriceCurrencyIcon) OldPriceCurrencyIcon->GetNode().SetActive(old.has_value());
        SetText(OldPrice, old ? offer::FormatPrice(*old) : std::string());
        SetText(NewOffer, std::to_string(product.Cost));
        // In this branch a currency other than coin gets the gem icon.
        const bool coins = product.Currency == Currency::coin;
        if (CurrencyIcon) CurrencyIcon->SetSprite(coins ? "icons/coin" : "icons/gem");
        if (OldPriceCurrencyIcon) OldPriceCurrencyIcon->SetSprite(coins ? "icons/coin" : "icons/gem");
    }
    if (CampaignArt && !product.Content.empty()) {
        UserDataManager* store = UserDataManager::Instance();
        // A pack of several things shows its box, a single reward itself.
        const auto box =
            std::ranges::find_if(product.Content, [](const Reward& r) { return r.RewardType == RewardType::box; });
        // A pack of coins, a box and an item shows the box, though the coins come first; a pack
        // without a box falls back to its first reward.
        const Reward& shown =
            type == CampaignType::ARENA_UNLOCK && box != product.Content.end() ? *box : product.Content.front();
        CampaignArt->SetSprite(reward_art::SpriteOf(shown, store ? store->Items() : nullptr));
    }

    // Upper-cased before the colour tags go round it, so that the tags themselves keep their lower
    // case.
    const std::string title = Highlight(ExtensionMethods::ToQVUpper(offer::ProductTitle(product.Title)));
    switch (type) {
        case CampaignType::ARENA_UNLOCK: DrawArenaUnlock(product); break;
        // Classify gives CREDITS only for a product with exactly one reward, which is why front()
        // can be read here; a caller that passes its own type must keep to that.
        case CampaignType::CREDITS:
            SetText(CampaignTitle,
                    kit::Localized("credit_pack_campaign_title",
                                   {Highlight(QVConstants::FormatGameCurrency(product.Content.front().Amount))}));
            SetText(CampaignDesc, kit::Localized("credit_pack_campaign_desc"));
            break;
        case CampaignType::PROGRESS_PACK:
            SetText(CampaignTitle, kit::Localized("progress_pack_campaign_title", {title}));
            SetText(CampaignDesc, kit::Localized("progress_pack_campaign_desc"));
            break;
        case CampaignType::NONE: break;
    }
    // Last, so that a picture the cache hands over at once keeps its own size over the arena pack's box.
    DownloadPicture(product);
}

void CampaignSuggestionPopup::SetRemainingTimeText(double endsAt) {
    const std::string left = ExtensionMethods::ToQVUpper(offer::TimeLeft(endsAt, offer::TimeParts::AllNonZero));
    SetText(RemainingTime, left);
    SetText(IAPRemainingTime, left);
}

// Turns the popup into its pack view: the list replaces the description, the title moves by 120
// and the picture and hero by 120 + 42 = 162. The shifts are added to the current positions, so
// the result counts on starting from the layout's own placement.
void CampaignSuggestionPopup::DrawArenaUnlock(const QVProductData& product) {
    if (CampaignDesc) CampaignDesc->GetNode().SetActive(false);
    Activate(PackContentContainer, true);
    SetText(CampaignTitle,
            kit::Localized("unlocked_arena_pack_campaign_title",
                           {Highlight(ExtensionMethods::ToQVUpper(offer::ProductTitle(product.Title)))}));
    if (CampaignIcon) {
        CampaignIcon->SetSize(UNLOCKED_ARENA_PACKAGE_ICON_SIZE);
        CampaignIcon->SetY(CampaignIcon->Position().y + UNLOCKED_ARENA_PACK_ICON_POSITION_DIFF);
    }
    if (Hero) Hero->SetY(Hero->Position().y + UNLOCKED_ARENA_PACK_ICON_POSITION_DIFF);
    if (CampaignTitle)
        CampaignTitle->GetNode().SetY(CampaignTitle->GetNode().Position().y +
                                      UNLOCKED_ARENA_PACK_CONTENT_POSITION_DIFF);
    UserDataManager* store = UserDataManager::Instance();
    const QVAllItemsData* items = store ? store->Items() : nullptr;
    // Runs over the text slots rather than the rewards, so that slots left over are hidden: with
    // six slots, a pack of four fills the first four and switches off the last two. Rewards beyond
    // the slots are only logged below.
    for (std::size_t k = 0; k < PackContents.size(); ++k) {
        const bool used = k < product.Content.size();
        if (PackContents[k]) PackContents[k]->GetNode().SetActive(used);
        if (!used) continue;
        const Reward& reward = product.Content[k];
        std::string line;
        if (reward.RewardType == RewardType::item) {
            const QVItemData* item = reward_art::FindItem(items, reward.ItemId);
            // An item that is not found leaves the name empty, and the line then shows just the
            // amount.
            const std::string name = item ? ExtensionMethods::ToQVCapital(item->Title) : std::string();
            // A bar skin is listed by name alone; other items have their amount in front.
            if (item && item->ItemType == QVConstants::ItemType::bar_skin)
                line = Highlight(name);
            else
                line = Highlight(QVConstants::FormatGameCurrency(reward.Amount)) + " " + name;
        } else {
            // The reward type's enum name doubles as its localization key, so renaming an
            // enumerator also needs a matching text.
            line = Highlight(QVConstants::FormatGameCurrency(reward.Amount)) + " " +
                   ExtensionMethods::ToQVCapital(kit::Localized(EnumName(reward.RewardType)));
        }
        SetText(PackContents[k], line);
    }
    if (product.Content.size() > PackContents.size())
        Log::Warning("Campaign {} holds more rewards than the popup lists", product.ProductId);
    const std::size_t n = product.Content.size();
    if (n <= 2 && ContentRows.size() > 1) Activate(ContentRows[1], false);
    // Rows hold two rewards each, so three or four leave the last row empty. The two rows left sit
    // at 80 and 0, around 40; the shift of 20 brings them nearer to the middle of the box.
    if ((n == 3 || n == 4) && ContentRows.size() > 2) {
        Activate(ContentRows[2], false);
        if (PackContentsContainer)
            PackContentsContainer->SetY(PackContentsContainer->Position().y -
                                        PACKAGE_CONTENT_COUNT_4_AND_5_POSITION_DIFF);
    }
}

// CampaignArt stays in sight until a sprite arrives, and for good if there is no address or the
// download yields null. On success the callback shows CampaignIcon at the sprite's own size and
// hides CampaignArt, since both stand in the same place.
void CampaignSuggestionPopup::DownloadPicture(const QVProductData& product) {
    HTTPAPI* http = HTTPAPI::Instance();
    if (!http || product.ImgUrl.empty()) return;
    http->DownloadSprite(product.ImgUrl, WhileAlive(*this, [this](const Sprite* sprite) {
                             if (!sprite || !CampaignIcon) return;
                             if (auto* picture = CampaignIcon->Get<Picture>()) {
                                 picture->SetSprite(sprite);
                                 picture->SetNativeSize();
                             }
                             CampaignIcon->SetActive(true);
                             if (CampaignArt) CampaignArt->GetNode().SetActive(false);
                         }));
}

// Does nothing once closedCalled is set, so a second tap on a closing popup does not start the
// purchase again. The popup closes even when there is no store to take the request.
void CampaignSuggestionPopup::PurchaseClicked() {
    if (closedCalled || !productData) return;
    if (UserDataManager* store = UserDataManager::Instance()) store->ShopItemClicked(campaignData.ProductId);
    Hide(true);
}

void CampaignSuggestionPopup::PopupCloseButtonClicked() {
    Hide(true);
}

}  // namespace qv
