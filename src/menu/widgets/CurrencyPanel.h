#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "model/Reward.h"

namespace qv {

class Node;
class Picture;
class RewardsAnimData;
class Text;

/// A small counter inside popups: an icon, an amount and, when more can be bought, a plus that opens the shop
/// section selling it. A hidden panel fades in to receive flying rewards, counts them up and fades out again.
class CurrencyPanel : public QVBaseBehaviour {
public:
    Ref<Picture> CurrencyIcon;
    Ref<Node> PlusIcon, AnimPanel;
    Ref<Text> Amount;

    /// A reward of type `none` leaves the panel as it was.
    void Init(const std::string& sprite, Reward r, bool canBuy, Callback onComplete, Callback onClick, bool visible);
    /// The store already holds `amount` more than the panel should show: a fly-in of it counts up to the balance.
    void StartBefore(int amount);
    void Clicked();
    void UpdateWithSmallAnim();
    /// Without data the panel only fades in.
    void HeaderUpdateAnim(const RewardsAnimData* data);
    void Show(Callback action);
    void Hide(Callback action);
    /// How many icons carry a reward of `amount` in.
    static int IconCount(int amount);

    int ShownAmount() const { return _amount; }
    bool AnimLayoutOpen() const { return _animLayoutOpen; }

    void Awake() override;

private:
    int Current() const;
    void RewardAnim(QVConstants::RewardType type, const Ref<Node>& image, int count, float delay, Callback onTouch,
                    Callback onComplete);

    Reward _rewardData;
    bool _canBuy = false, _animLayoutOpen = false, _visible = false;
    int _amount = 0;
    Callback _onComplete, _onClick;
    Tween _fade;
};

/// The panel's look, `width` wide, centred in `parent`: hidden and letting taps through until `Init` says otherwise.
CurrencyPanel& BuildCurrencyPanel(Node& parent, float width = 260);

}  // namespace qv
