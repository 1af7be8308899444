#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "model/QVProductData.h"

namespace qv {

class Node;
class Picture;
class QVHorizontalLayout;
class Text;

/// One reward inside a promo card: an icon or a bar skin, with its count.
class SpecialPackItem : public QVBaseBehaviour {
public:
    /// The room a reward is drawn for: its well, its count under it.
    static constexpr Vec2 Size{180, 200};

    Ref<Picture> Background, PackIcon;
    Ref<Text> ItemCount;
    Ref<Node> InfoButton, SkinHolder, Content;

    /// A bar-skin reward: `item` is the skin's menu picture.
    void SetSkin(const std::string& item, int itemCount);
    /// Every other reward; `boxId` above 0 shows the box's contents on the info button.
    void SetData(const std::string& icon, int itemCount, int boxId);
    /// What the box may give, in the shared tooltip at the info button.
    void InfoClicked();
    int BoxId() const { return _boxId; }
    /// Shrinks the reward to the width its slot in the row was given, never beyond its own size.
    void FitToSlot();

private:
    int _boxId = -1;
};

/// A campaign offer at the top of the shop: title, rewards, time left, old and new price.
class SpecialPack : public QVBaseBehaviour {
public:
    Ref<QVHorizontalLayout> PacksContentLayout;
    Ref<Node> ConvertedLayout, BuyBtn;
    Ref<Text> PackTitle, OldPriceText, RemainingTimeText, PriceText, CurrencyCodeText;

    void SetData(const QVProductData& data, double endsAt, const std::vector<std::string>& itemSprites,
                 const std::vector<std::string>& skinTemplates, const std::vector<std::string>& currencySprites,
                 const std::vector<std::string>& boxSprites);
    void MarkConverted();
    void BuyClicked();
    bool CanBuy() const;
    const std::vector<SpecialPackItem*>& Items() const { return items; }

    /// The time text of a card ending at `endsAt` (device epoch seconds); empty once it has passed.
    static std::string TimeLeftText(double endsAt);
    /// The card's time text, computed once: it does not count down.
    void SetRemainingTimeText(double endsAt);
    /// The price before the discount, "" when there is none to show.
    static std::string OldPrice(const QVProductData& data);

private:
    QVProductData _pData;
    std::vector<SpecialPackItem*> items;
};

/// A card of `size`, pivot at its upper centre.
SpecialPack& BuildSpecialPack(Node& parent, float width, float height);
SpecialPackItem& BuildSpecialPackItem(Node& parent);

}  // namespace qv
