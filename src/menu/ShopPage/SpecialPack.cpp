/*
 * Fills a promo card and the reward items in its row, and handles its buttons. SetData keeps a
 * copy of the product, writes title, prices and time, then builds one item per reward and picks
 * its picture by kind from the tables passed in. The copy later decides what a press on the buy
 * button does: iap products go to ShopManager, others first ask for confirmation in a popup.
 * MarkConverted swaps the button for the converted layout until SetData runs again.
 */
#include "menu/ShopPage/SpecialPack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "frame/QVHorizontalLayout.h"
#include "frame/QVLayoutItem.h"
#include "frame/SoundManager.h"
#include "frame/TooltipData.h"
#include "kit/Texts.h"
#include "menu/ShopPage/ShopTexts.h"
#include "menu/widgets/OfferTexts.h"
#include "model/BoxPosibilities.h"
#include "model/QVAlertData.h"
#include "model/QVAllItemsData.h"
#include "model/QVConstantsHelpers.h"
#include "model/UserDataManager.h"
#include "net/ShopManager.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

using QVConstants::Currency;
using QVConstants::RewardType;

/// The entry of a sprite table, or a neutral picture (logged) when the table has no such entry.
std::string Entry(const std::vector<std::string>& table, int index, std::string_view what) {
    // Item and box callers pass an id minus one, so id 0 arrives as -1. The sign test must come
    // before the cast, which would turn -1 into a huge index.
    if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
    Log::Info("Shop has no {} picture {}", what, index);
    return "icons/symbol_spark";
}

/// A skin's picture by the skin table's own id mapping.
std::string SkinEntry(const std::vector<std::string>& table, int skinId) {
    if (const std::string* skin = QVConstants::GetSkin(std::span<const std::string>(table), skinId)) return *skin;
    Log::Info("Shop has no skin picture {}", skinId);
    return "icons/symbol_spark";
}

// The position of a currency's picture in currencySprites, so the order of that table must match
// these numbers. Coins have no case of their own and take slot 0, as does any kind not listed.
int CurrencyIndex(RewardType type) {
    switch (type) {
        case RewardType::gem: return 1;
        case RewardType::sp: return 2;
        case RewardType::life: return 3;
        case RewardType::xp: return 4;
        default: return 0;
    }
}

}  // namespace

void SpecialPackItem::FitToSlot() {
    // The slot is the item's own node, while Content is drawn 180 wide: a slot of 135 gives 0.75,
    // and one of 240 gives 1.33, which is capped at 1.
    if (Content) Content->SetScale(std::min(1.0f, GetNode().Size().x / Size.x));
}

void SpecialPackItem::SetSkin(const std::string& item, int itemCount) {
    PackIcon->GetNode().SetActive(false);
    SkinHolder->SetActive(true);
    SkinHolder->Get<Picture>()->SetSprite(item);
    SkinHolder->SetScale(0.8f);
    ItemCount->SetText("x" + std::to_string(itemCount));
    // _boxId is not touched here, so the button has to be hidden for a skin.
    InfoButton->SetActive(false);
}

void SpecialPackItem::SetData(const std::string& icon, int itemCount, int boxId) {
    SkinHolder->SetActive(false);
    PackIcon->SetSprite(icon);
    ItemCount->SetText("x" + std::to_string(itemCount));
    // InfoClicked finds the box by this id. Callers pass -1 for anything that is not a box, which
    // hides the button below.
    _boxId = boxId;
    InfoButton->SetActive(boxId > 0);
}

void SpecialPackItem::InfoClicked() {
    UserDataManager* store = UserDataManager::Instance();
    // The first box with the id ends the method, so the log line is reached when no box matches or
    // there is no catalogue to search.
    const BoxPosibilities* boxes = store ? store->BoxPosibilities() : nullptr;
    if (boxes)
        for (const BoxPosibility& box : boxes->Boxes)
            if (box.Id == _boxId)
                return NotificationCenter::Post(this, QVConstants::NotifType::ShowToolTip,
                                                QVConstants::GetBoxTooltipData(box, InfoButton));
    Log::Info("Shop box {} is not in the box catalogue", _boxId);
}

std::string SpecialPack::TimeLeftText(double endsAt) {
    return offer::TimeLeft(endsAt, offer::TimeParts::Leading);
}

void SpecialPack::SetRemainingTimeText(double endsAt) {
    RemainingTimeText->SetText(ExtensionMethods::ToQVUpper(TimeLeftText(endsAt)));
}

std::string SpecialPack::OldPrice(const QVProductData& data) {
    // Each step may yield nothing: no price, a price text that cannot be read, or a discount that
    // gives no old price. The result is then "", which makes SetData hide the old price.
    const std::optional<double> price = data.IapCost ? offer::ReadPrice(*data.IapCost) : std::nullopt;
    const std::optional<double> old = price ? offer::OldPrice(*price, data.Discount) : std::nullopt;
    return old ? offer::FormatPrice(*old) + " " + data.IapCurrency.value_or("") : std::string();
}

void SpecialPack::SetData(const QVProductData& data, double endsAt, const std::vector<std::string>& itemSprites,
                          const std::vector<std::string>& skinTemplates,
                          const std::vector<std::string>& currencySprites, const std::vector<std::string>& boxSprites) {
    // CanBuy and BuyClicked read this copy on later presses, so the caller's data need not outlive
    // the call.
    _pData = data;
    PackTitle->SetText(ExtensionMethods::ToQVUpper(shop::ProductTitle(data.Title)));
    const std::string old = OldPrice(data);
    OldPriceText->GetNode().SetActive(!old.empty());
    OldPriceText->SetText(old);
    // For an iap product a missing price shows as "-" and also makes CanBuy false, so a press on
    // such a card does nothing.
    PriceText->SetText(data.IapCost.value_or("-"));
    CurrencyCodeText->SetText(ExtensionMethods::ToQVUpper(data.IapCurrency.value_or("")));
    SetRemainingTimeText(endsAt);
    // Undoes an earlier MarkConverted, so a card that is filled again can be bought.
    ConvertedLayout->SetActive(false);
    BuyBtn->SetActive(true);

    UserDataManager* store = UserDataManager::Instance();
    // Without a catalogue no item is recognised as a bar skin, and such a reward falls back to its
    // item picture.
    const QVAllItemsData* catalogue = store ? store->Items() : nullptr;
    items.clear();
    Node& row = PacksContentLayout->GetNode();
    PacksContentLayout->Items.clear();
    for (const Reward& reward : data.Content) {
        SpecialPackItem& item = BuildSpecialPackItem(row);
        items.push_back(&item);
        PacksContentLayout->Items.emplace_back(&item.GetNode().Add<QVLayoutItem>());
        if (reward.RewardType == RewardType::item) {
            const QVItemData* known = catalogue ? catalogue->Find(reward.ItemId) : nullptr;
            if (known && known->ItemType == QVConstants::ItemType::bar_skin)
                item.SetSkin(SkinEntry(skinTemplates, reward.ItemId), reward.Amount);
            else
                item.SetData(Entry(itemSprites, reward.ItemId - 1, "item"), reward.Amount, -1);
        } else if (reward.RewardType == RewardType::box) {
            // Box 3 uses boxSprites[2], but its unshifted id goes along for the tooltip lookup
            // and, being above 0, shows the info button.
            item.SetData(Entry(boxSprites, reward.ItemId - 1, "box"), reward.Amount, reward.ItemId);
        } else {
            item.SetData(Entry(currencySprites, CurrencyIndex(reward.RewardType), "currency"), reward.Amount, -1);
        }
    }
    // The layout hands out the slot widths that FitToSlot reads, so it has to run before the items
    // are scaled.
    PacksContentLayout->UpdateUI();
    for (SpecialPackItem* item : items) item->FitToSlot();
}

bool SpecialPack::CanBuy() const {
    // A gem or coin price is part of the product itself; an iap offer can be bought only once it
    // carries a price.
    return _pData.Currency != Currency::iap || _pData.IapCost.has_value();
}

void SpecialPack::MarkConverted() {
    ConvertedLayout->SetActive(true);
    BuyBtn->SetActive(false);
}

void SpecialPack::BuyClicked() {
    if (!CanBuy()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    if (_pData.Currency == Currency::iap) {
        if (ShopManager* shop = ShopManager::Instance()) shop->BuyItemWithId(_pData.ProductId);
        return;
    }
    // The server refuses what the player cannot pay, and its currency error offers the shop.
    const std::string currency = _pData.Currency == Currency::gem ? "gem" : "coin";
    // The confirm callback runs later, when the card may show another product or be gone, so it
    // carries its own copy of the id instead of reading _pData.
    const std::string id = _pData.ProductId;
    NotificationCenter::Post(
        this, QVConstants::NotifType::ShowAlertPopup,
        QVAlertData(QVConstants::AlertType::attention,
                    kit::Localized("purchase_alert", {std::to_string(_pData.Cost) + " " + kit::Localized(currency)}),
                    QVConstants::AlertActionType::confirmdiscard, [id] {
                        if (WSAPI* api = WSAPI::Instance()) api->Purchase(id);
                    }));
}

}  // namespace qv
