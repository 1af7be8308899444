/*
 * Shows one reward cell, a picture with its amount. Awake hides both, SetData fills them in, and
 * Show reveals them one after the other once the delay is over.
 */
#include "popups/QVRewardsPopup/QVRewardItem.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVConstants.h"
#include "kit/Kit.h"

namespace qv {

void QVRewardItem::Awake() {
    CountText->GetNode().SetActive(false);
    Icon->SetOpacity(0).SetScale(1.4f);
}

void QVRewardItem::SetData(const std::string& sprite, int count) {
    if (auto* picture = Icon->Get<Picture>()) picture->SetSprite(sprite);
    CountText->SetText("+" + QVConstants::FormatGameCurrency(count));
}

void QVRewardItem::Show(Callback onComplete, Seconds delay) {
    After(*this, delay, [this, onComplete = std::move(onComplete)] {
        CountText->GetNode().SetOpacity(0).SetActive(true);
        Animate(Icon, *this).Alpha(1, 0.3s).Ease(OutBack);
        // The amount waits for the picture, so onComplete runs about 0.6 s after the delay has
        // passed.
        Animate(Icon, *this).Scale(1, 0.3s).Ease(OutBack).Then([this, onComplete] {
            Animate(CountText->GetNode(), *this).Alpha(1, 0.3s).Then(onComplete);
        });
    });
}

QVRewardItem& BuildRewardItem(Node& parent) {
    kit::Piece tile = kit::Well(parent, {220, 150}).Name("Reward");
    Ref<Node> icon = kit::Icon(tile, "icons/coin", {96, 96}).At({0, 22});
    Ref<Text> count =
        kit::Label(tile, "", kit::TextRole::Value, kit::palette::RewardLight).Size({200, 50}).At({0, -46});
    // Awake uses both references without a null test; passing them to the constructor has them set
    // before it can run.
    return tile.GetNode().Add<QVRewardItem>(std::move(icon), std::move(count));
}

}  // namespace qv
