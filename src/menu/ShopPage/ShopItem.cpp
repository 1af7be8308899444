/*
 * Fills one shop tile from its product data and handles its taps. SetData comes first and leaves
 * the tile in its paid state; SetFree then switches it to the free gift, and HearthBeatFreeBtn
 * pulses the button while that lasts. BuyClicked branches on the same free flag, claiming the gift
 * or passing the product id to the store.
 */
#include "menu/ShopPage/ShopItem.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "frame/SoundManager.h"
#include "menu/ShopPage/ShopTexts.h"
#include "model/BoxPosibilities.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"

namespace qv {

using QVConstants::Currency;
using QVConstants::RewardType;

void ShopItem::SetData(const QVProductData& pData, const std::string& currencySprite, const std::string& productSprite,
                       bool mp, bool bv) {
    _pData = pData;
    ProductId = pData.ProductId;
    _mostPopular = mp;
    _bestValue = bv;

    // An untitled product shows the amount of its first content instead, or nothing when it has no
    // content.
    if (pData.Title.empty())
        ContentValue->SetText(pData.Content.empty() ? "" : QVConstants::FormatGrouped(pData.Content.front().Amount));
    else
        ContentValue->SetText(ExtensionMethods::ToQVUpper(shop::ProductTitle(pData.Title)));
    InfoBtn->SetActive(pData.Content.size() == 1 && pData.Content.front().RewardType == RewardType::box);
    ProductImg->SetSprite(productSprite);

    // One of the three backs shows at a time, and most popular wins over best value.
    MostPopularBack->SetActive(mp);
    BestValueBack->SetActive(!mp && bv);
    Back->SetActive(!mp && !bv);

    const bool inGame = pData.Currency != Currency::iap && !currencySprite.empty();
    CurrencyImage->SetActive(inGame);
    CurrencyText->GetNode().SetActive(!inGame);
    if (inGame) {
        CurrencyPicture->SetSprite(currencySprite);
        Cost->SetText(std::to_string(pData.Cost));
    } else {
        CurrencyText->SetText(pData.IapCurrency.value_or(""));
        // Until the store has priced it, the tile shows a dash and does not answer.
        Cost->SetText(pData.IapCost.value_or("-"));
        if (!pData.IapCost) Log::Info("Shop product {} has no store price yet", pData.ProductId);
    }
    // Clears the free state and pulse of whatever the tile held before, so SetFree(true) has to
    // follow SetData.
    SetFree(false);
}

bool ShopItem::CanBuy() const {
    return _isFree || _pData.Currency != Currency::iap || _pData.IapCost.has_value();
}

void ShopItem::SetFree(bool free) {
    _isFree = free;
    CostBtn->SetActive(!free);
    FreeBtn->SetActive(free);
    BackFree->SetActive(free);
    if (!free) StopHeartBeat();
}

void ShopItem::BuyClicked() {
    if (!CanBuy()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    UserDataManager* store = UserDataManager::Instance();
    if (_isFree) {
        if (WSAPI* api = WSAPI::Instance()) api->ClaimDailyGift();
        // Leaving the free state at once hides the free button, so a second tap on it cannot claim
        // again.
        SetFree(false);
        using namespace std::chrono;
        const auto now = local_seconds(seconds(static_cast<long long>(QVConstants::GetEpochTimeSec())));
        // The next gift is due 24 hours and 10 minutes after the claim: one taken at 12:00 returns
        // at 12:10 the next day.
        if (store) store->SetFreeGiftAvailableAt(now + days(1) + seconds(600));
        return;
    }
    if (store) store->ShopItemClicked(ProductId);
}

void ShopItem::InfoClicked() {
    if (_pData.Content.empty() || _pData.Content.front().RewardType != RewardType::box) return;
    UserDataManager* store = UserDataManager::Instance();
    const BoxPosibilities* boxes = store ? store->BoxPosibilities() : nullptr;
    const int id = _pData.Content.front().ItemId;
    // The first box with a matching id opens the popup and ends the method; with no catalogue or
    // no match, the tap is just logged.
    if (boxes)
        for (const BoxPosibility& box : boxes->Boxes)
            if (box.Id == id)
                return NotificationCenter::Post(this, QVConstants::NotifType::ShowShopPackDetailsPopup, box);
    Log::Info("Shop box {} is not in the box catalogue", id);
}

void ShopItem::HearthBeatFreeBtn() {
    // Stopping first keeps a repeated call from leaving two timers running.
    StopHeartBeat();
    if (!_isFree) return;
    _heartBeatTween = Every(*this, 1.5s, [this] {
        _pulse = Animate(*FreeBtn, *this).Scale(1.15f, 0.4s).Ease(OutBack).Loops(2, LoopMode::PingPong);
    });
}

void ShopItem::StopHeartBeat() {
    _heartBeatTween.Cancel();
    _pulse.Cancel();
    // A pulse cancelled midway would leave the button enlarged.
    if (FreeBtn) FreeBtn->SetScale(1);
}

void ShopItem::ActiveAnim(Callback onComplete) {
    Node& node = GetNode();
    const Vec2 pivot = node.Pivot();
    // Centring the pivot makes the tile grow evenly on all sides; the original pivot is kept in
    // the callbacks and put back after the shrink.
    node.SetPivotKeepingPlace({0.5f, 0.5f});
    _popTween = Animate(*this)
                    .Scale(1.3f, 0.4s)
                    .Delay(0.8s)
                    .Ease(InQuint)
                    .Then(WhileAlive(*this, [this, pivot, onComplete = std::move(onComplete)] {
                        // The callback runs at the peak, about 1.2 s in (0.8 s delay plus 0.4 s
                        // growth), before the tile shrinks back.
                        if (onComplete) onComplete();
                        Animate(*this).Scale(1, 0.4s).Ease(OutBack).Then(
                            WhileAlive(*this, [this, pivot] { GetNode().SetPivotKeepingPlace(pivot); }));
                    }));
}

}  // namespace qv
