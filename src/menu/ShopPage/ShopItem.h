#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "model/QVProductData.h"

namespace qv {

class Node;
class Picture;
class Text;

/// One tile of the shop's grid: amount or title, picture and price; a tap buys the product, or claims it while it is
/// the day's free gift.
class ShopItem : public QVBaseBehaviour {
public:
    Ref<Node> Back, MostPopularBack, BestValueBack, BackFree, CostBtn, FreeBtn, InfoBtn, CurrencyImage;
    Ref<Text> ContentValue, CurrencyText, Cost;
    Ref<Picture> ProductImg, CurrencyPicture;

    std::string ProductId;

    /// `currencySprite` empty for a real-money product; mp: most popular, bv: best value.
    void SetData(const QVProductData& pData, const std::string& currencySprite, const std::string& productSprite,
                 bool mp, bool bv);
    void SetFree(bool free);
    bool IsFree() const { return _isFree; }
    /// Whether a tap does anything: a real-money product needs the store's price first.
    bool CanBuy() const;
    void BuyClicked();
    void InfoClicked();
    void HearthBeatFreeBtn();
    void StopHeartBeat();
    void ActiveAnim(Callback onComplete);
    const QVProductData& Product() const { return _pData; }

private:
    QVProductData _pData;
    bool _mostPopular = false, _bestValue = false, _isFree = false;
    Tween _heartBeatTween, _pulse, _popTween;
};

/// The tile's look, `ShopPageControllerV2::TileSize` large, pivot at its upper left.
ShopItem& BuildShopItem(Node& parent);

}  // namespace qv
