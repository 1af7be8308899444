#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVPopupBase.h"
#include "model/BoxRewards.h"

namespace qv {

class Node;
class Text;
class QVAllItemsData;
class QVBigRewardItem;
class QVRewardItem;

/// Presents a bundle of rewards that the server has already granted, like a present: a box shakes and opens, each
/// reward comes in on a large lit card, one per tap, and a summary shows everything with a Claim button, the only
/// way out. The presentation starts once it has slid in. It changes nothing and sends nothing. Taps are taken only
/// while nothing moves. Main thread only.
class QVRewardsPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "RewardsPopup";

    /// The burst of light and sparkles as the box opens.
    Ref<Node> OpenParticle;
    Ref<Node> TapArea, ChestPanel, ChestIcon, ChestLightImage, Sparks, TapHint, SummaryHead, SummaryPanel,
        BarRewardPanel, BarHolder, ClaimBtn;
    Ref<Text> Desc1, Desc2;
    Ref<QVBigRewardItem> BigItem;

    /// Keeps the bundle; the item catalogue comes from the player store.
    void SetData(BoxRewards boxRewards);
    /// A tap anywhere: the next step when the popup is at rest.
    void Tapped();
    void ClaimClicked();

    /// Rewards shown as big cards so far.
    int AnimIndex() const { return animIndex; }
    bool IsInteractable() const { return isInteractable; }
    /// The summary's cells, resources first.
    const std::vector<QVRewardItem*>& SummaryCells() const { return cells; }

    void Start() override;

private:
    void UpdateUI();
    void StartChestAnim();
    void ShakeObj(Node& node);
    void PlayOpenBurst();
    void BigAnimNext();
    void BigAnim(const Reward& reward);
    void Shake();
    void SummaryAnim(Callback onComplete);
    int PlaceSection(const std::vector<const Reward*>& rewards, const char* titleKey, float drop, Callback last);
    void ShowClaim();
    /// At a rest point: taps are taken again and the hint says so.
    void Rest();

    BoxRewards boxRewards;
    const QVAllItemsData* allItems = nullptr;
    std::vector<QVRewardItem*> cells;
    float summaryY = 0;
    int animIndex = 0;
    bool isInteractable = false;
    bool isChestAvailable = false;
    bool chestAnimCompleted = false;
};

/// The reward presentation's look: the layout of its asset key.
void BuildRewardsPopup(Node& root);

}  // namespace qv
