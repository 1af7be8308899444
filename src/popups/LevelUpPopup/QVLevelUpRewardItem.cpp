/*
 * Fills a reward cell and fades it in. Init leaves the cell transparent, so Show has to follow it.
 */
#include "popups/LevelUpPopup/QVLevelUpRewardItem.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVConstants.h"

namespace qv {

void QVLevelUpRewardItem::Init(std::string_view sprite, int amount) {
    if (CurrencyIcon) CurrencyIcon->SetSprite(sprite);
    if (CurrencyAmount) CurrencyAmount->SetText("x" + QVConstants::FormatGameCurrency(amount));
    Node& fade = ItemFadeGroup ? *ItemFadeGroup : GetNode();
    fade.SetOpacity(0);
}

void QVLevelUpRewardItem::Show(Seconds delay) {
    // The same choice as in Init: both must pick the same node, or the cell would stay
    // transparent.
    Node& fade = ItemFadeGroup ? *ItemFadeGroup : GetNode();
    Animate(fade, *this).Alpha(1, 0.5s).Delay(delay);
}

}  // namespace qv
